/* A disk that stops answering, for the tests: a FUSE file system holding
 * one file, picture.jpg, with the bytes of SOURCE. A read within the first
 * ANSWERED bytes is answered; any other read is never answered, as on a
 * disk that has stopped: the kernel holds the reader in an uninterruptible
 * wait, where no signal reaches it, until the file system is unmounted.
 * Each read it leaves unanswered adds a line "stuck" to LOG.
 *
 *   stuck-disk MOUNTPOINT SOURCE ANSWERED LOG
 *
 * It stays in the foreground, answering on several threads, so that an
 * unanswered read holds up nothing else (up to 63 of them), until it is
 * unmounted or killed. */
#define _XOPEN_SOURCE 700
#define FUSE_USE_VERSION 31
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char kName[] = "/picture.jpg";
static char* contents;
static off_t size;
static off_t answered;
static const char* log_path;
static pthread_mutex_t never = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t answer = PTHREAD_COND_INITIALIZER;

static int GetAttributes(const char* path, struct stat* status, struct fuse_file_info* file) {
  (void)file;
  memset(status, 0, sizeof *status);
  if (strcmp(path, "/") == 0) {
    status->st_mode = S_IFDIR | 0755;
    status->st_nlink = 2;
    return 0;
  }
  if (strcmp(path, kName) != 0) return -ENOENT;
  status->st_mode = S_IFREG | 0644;
  status->st_nlink = 1;
  status->st_size = size;
  return 0;
}

static int List(const char* path, void* entries, fuse_fill_dir_t fill, off_t offset,
                struct fuse_file_info* file, enum fuse_readdir_flags flags) {
  (void)offset;
  (void)file;
  (void)flags;
  if (strcmp(path, "/") != 0) return -ENOENT;
  fill(entries, ".", NULL, 0, 0);
  fill(entries, "..", NULL, 0, 0);
  fill(entries, kName + 1, NULL, 0, 0);
  return 0;
}

static int Open(const char* path, struct fuse_file_info* file) {
  if (strcmp(path, kName) != 0) return -ENOENT;
  if ((file->flags & O_ACCMODE) != O_RDONLY) return -EACCES;
  file->direct_io = 1; /* every read comes here, none from the page cache */
  return 0;
}

static void Hang(void) {
  FILE* log = fopen(log_path, "a");
  if (log) {
    fputs("stuck\n", log);
    fclose(log);
  }
  pthread_mutex_lock(&never);
  for (;;) pthread_cond_wait(&answer, &never);
}

static int Read(const char* path, char* into, size_t count, off_t offset,
                struct fuse_file_info* file) {
  (void)path;
  (void)file;
  if (offset >= size) return 0;
  if (offset + (off_t)count > size) count = (size_t)(size - offset);
  if (offset + (off_t)count > answered) Hang();
  memcpy(into, contents + offset, count);
  return (int)count;
}

static const struct fuse_operations kOperations = {
    .getattr = GetAttributes, .readdir = List, .open = Open, .read = Read};

static int ReadSource(const char* source) {
  FILE* file = fopen(source, "rb");
  if (!file || fseeko(file, 0, SEEK_END) != 0) return 0;
  size = ftello(file);
  contents = malloc((size_t)size + 1);
  rewind(file);
  const int read = contents && fread(contents, 1, (size_t)size, file) == (size_t)size;
  fclose(file);
  return read;
}

int main(int argc, char* argv[]) {
  if (argc != 5) {
    fprintf(stderr, "usage: stuck-disk MOUNTPOINT SOURCE ANSWERED LOG\n");
    return 2;
  }
  if (!ReadSource(argv[2])) {
    fprintf(stderr, "stuck-disk: cannot read %s\n", argv[2]);
    return 1;
  }
  answered = strtoll(argv[3], NULL, 10);
  log_path = argv[4];
  /* Each unanswered read keeps a thread: enough for every test's. */
  char* fuse_arguments[] = {argv[0], "-f", "-o", "ro,default_permissions,max_threads=64",
                            argv[1], NULL};
  return fuse_main(5, fuse_arguments, &kOperations, NULL);
}
