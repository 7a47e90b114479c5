/*
 * Each libjpeg call runs inside a function of its own that first sets the escape point, so an
 * ended call returns 0 here instead of unwinding. The handlers installed at create send errors,
 * warnings and progress to the owner's judges, and any ending jumps to the escape of the function
 * under way.
 */
#include "picture_reader/guarded_libjpeg.h"

/* libjpeg hands every handler its decompression, which is the guard's first
 * member. */
static struct guarded_decompress* guard_of(j_common_ptr info) {
  /* Sound only because info is the struct's first member and libjpeg passes &info to every
     handler. */
  return (struct guarded_decompress*)info;
}

static void end_call(j_common_ptr info) { longjmp(guard_of(info)->escape, 1); }

static void on_error(j_common_ptr info) {
  struct guarded_decompress* jpeg = guard_of(info);
  /* The judge only records why: the jump follows regardless, as libjpeg's error_exit must not
     return. */
  jpeg->judge_error(jpeg->owner);
  end_call(info);
}

/* Levels 0 and up are trace messages; -1 is a warning. */
static void on_message(j_common_ptr info, int level) {
  struct guarded_decompress* jpeg = guard_of(info);
  /* Trace messages are ignored; only warnings go to the judge. */
  if (level < 0 && jpeg->judge_warning(jpeg->owner)) end_call(info);
}

static void on_progress(j_common_ptr info) {
  struct guarded_decompress* jpeg = guard_of(info);
  if (jpeg->judge_progress(jpeg->owner)) end_call(info);
}

static void silent(j_common_ptr info) { (void)info; }

int guarded_create(struct guarded_decompress* jpeg, const unsigned char* file, unsigned long size,
                   long max_memory) {
  jpeg->info.err = jpeg_std_error(&jpeg->errors);
  jpeg->errors.error_exit = on_error;
  jpeg->errors.emit_message = on_message;
  /* Keeps libjpeg from printing anything. */
  jpeg->errors.output_message = silent;
  jpeg->progress.progress_monitor = on_progress;
  /* Handlers are set and the escape made before create, since creation itself can fail through
     error_exit. */
  if (setjmp(jpeg->escape)) return 0;
  jpeg_create_decompress(&jpeg->info);
  /* Set after create, which clears the struct apart from err; the memory manager also exists only
     from create on. */
  jpeg->info.progress = &jpeg->progress;
  jpeg->info.mem->max_memory_to_use = max_memory;
  jpeg_mem_src(&jpeg->info, file, size);
  return 1;
}

int guarded_read_header(struct guarded_decompress* jpeg) {
  if (setjmp(jpeg->escape)) return 0;
  jpeg_read_header(&jpeg->info, TRUE);
  return 1;
}

int guarded_start_decompress(struct guarded_decompress* jpeg) {
  if (setjmp(jpeg->escape)) return 0;
  jpeg_start_decompress(&jpeg->info);
  return 1;
}

int guarded_read_scanlines(struct guarded_decompress* jpeg, JSAMPARRAY rows, JDIMENSION count,
                           JDIMENSION* read) {
  if (setjmp(jpeg->escape)) return 0;
  *read = jpeg_read_scanlines(&jpeg->info, rows, count);
  return 1;
}

int guarded_finish_decompress(struct guarded_decompress* jpeg) {
  if (setjmp(jpeg->escape)) return 0;
  jpeg_finish_decompress(&jpeg->info);
  return 1;
}

void guarded_destroy(struct guarded_decompress* jpeg) { jpeg_destroy_decompress(&jpeg->info); }
