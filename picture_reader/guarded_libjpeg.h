#ifndef PELLAMY_GUARDED_LIBJPEG_H
#define PELLAMY_GUARDED_LIBJPEG_H

/* A decompression whose every libjpeg call is made from C.
 *
 * libjpeg leaves a failing call by longjmp, back to a setjmp made before the
 * call. Jumping over a C++ frame skips its objects' destructors, which is
 * undefined unless all of them are trivially destructible; so setjmp and
 * every libjpeg call are here, in C, and the handlers libjpeg calls are C
 * trampolines too. Between a setjmp and its longjmp lie only C frames: these
 * functions', libjpeg's and the trampolines'.
 *
 * The owner judges errors, warnings and progress in functions of its own,
 * which the trampolines call and which return before any jump: nonzero ends
 * the call under way (an error always does). */

#include <setjmp.h>

#include "picture_reader/libjpeg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct guarded_decompress {
  struct jpeg_decompress_struct info; /* first: libjpeg hands the trampolines this */
  struct jpeg_error_mgr errors;
  struct jpeg_progress_mgr progress;
  jmp_buf escape;
  /* Set by the owner before guarded_create. */
  void* owner;
  void (*judge_error)(void* owner);
  int (*judge_warning)(void* owner);
  int (*judge_progress)(void* owner);
};

/* Each returns 1 when its libjpeg call returned, and 0 when a judge, or an
 * error, ended it. */

/* Creates the decompression, reading the JPEG of size bytes at file, with at
 * most max_memory bytes for libjpeg's own use. */
int guarded_create(struct guarded_decompress* jpeg, const unsigned char* file, unsigned long size,
                   long max_memory);
int guarded_read_header(struct guarded_decompress* jpeg);
int guarded_start_decompress(struct guarded_decompress* jpeg);
/* Reads up to count rows into rows; *read says how many came. */
int guarded_read_scanlines(struct guarded_decompress* jpeg, JSAMPARRAY rows, JDIMENSION count,
                           JDIMENSION* read);
int guarded_finish_decompress(struct guarded_decompress* jpeg);
/* Frees what libjpeg holds; never fails, and does nothing before a create. */
void guarded_destroy(struct guarded_decompress* jpeg);

#ifdef __cplusplus
}
#endif

#endif
