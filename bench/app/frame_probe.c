// Preloaded into the real client by bench/app/player_feel.js, it records what a player's frames
// are made of without changing the program: when a frame is presented (SDL_RenderPresent or
// SDL_UpdateWindowSurfaceRects returns)
// and when the loop blocks between frames (epoll_wait, epoll_pwait, epoll_pwait2 and the sleeps,
// each with a timeout other than zero). Times are CLOCK_MONOTONIC, the clock of Node's
// process.hrtime, so the harness lines them up with the server events it forwards.
//
//   VG_FRAME_PROBE=/tmp/frames.bin LD_PRELOAD=libframe_probe.so vellora-games ...
//
// The file is a sequence of 24-byte records {uint64 ns, uint32 kind, int32 value, uint64 cpu}:
// kind 1 a present, 2 a blocking wait begins (value: its timeout in ms, -1 none), 3 it ends
// (value: what it returned); cpu is the main thread's CPU time then, in ns, so that a busy
// stretch can be told apart from a stretch the machine did not run the program. Records are
// buffered and written when the buffer fills and at exit. Only the main thread is recorded.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/epoll.h>
#include <time.h>
#include <unistd.h>

enum { PRESENT = 1, WAIT_BEGINS = 2, WAIT_ENDS = 3 };

struct Record {
  uint64_t ns;
  uint32_t kind;
  int32_t value;
  uint64_t cpu;
};

#define CAPACITY 4096
static struct Record records[CAPACITY];
static int used;
static int out = -2;  // -2 not opened yet, -1 not wanted
// SDL's audio and hot-plug threads have waits of their own, which are not the loop's.
static __thread int onMainThread;

__attribute__((constructor)) static void AtStart(void) {
  onMainThread = 1;
}

static uint64_t Read(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

static void Flush(void) {
  if (out >= 0 && used > 0) {
    const char* p = (const char*)records;
    size_t left = (size_t)used * sizeof records[0];
    while (left > 0) {
      const ssize_t n = write(out, p, left);
      if (n <= 0) break;
      p += n;
      left -= (size_t)n;
    }
  }
  used = 0;
}

static void Add(uint32_t kind, int32_t value) {
  if (!onMainThread) return;
  if (out == -2) {
    const char* path = getenv("VG_FRAME_PROBE");
    out = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }
  if (out < 0) return;
  records[used].ns = Read(CLOCK_MONOTONIC);
  records[used].kind = kind;
  records[used].value = value;
  records[used].cpu = Read(CLOCK_THREAD_CPUTIME_ID);
  if (++used == CAPACITY) Flush();
}

__attribute__((destructor)) static void AtExit(void) {
  Flush();
}

// The next definition of the function: the C library's, or SDL's.
#define REAL(name)                     \
  static __typeof__(name)* real_##name; \
  if (!real_##name) real_##name = (__typeof__(name)*)dlsym(RTLD_NEXT, #name)

void SDL_RenderPresent(void* renderer);
int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count);

void SDL_RenderPresent(void* renderer) {
  REAL(SDL_RenderPresent);
  real_SDL_RenderPresent(renderer);
  Add(PRESENT, 0);
}

// The software renderer's partial present: only the repainted rectangles go to the window.
int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  REAL(SDL_UpdateWindowSurfaceRects);
  const int r = real_SDL_UpdateWindowSurfaceRects(window, rects, count);
  Add(PRESENT, count);
  return r;
}

int epoll_wait(int fd, struct epoll_event* events, int max, int timeout) {
  REAL(epoll_wait);
  if (timeout == 0) return real_epoll_wait(fd, events, max, timeout);
  Add(WAIT_BEGINS, timeout);
  const int n = real_epoll_wait(fd, events, max, timeout);
  Add(WAIT_ENDS, n);
  return n;
}

int epoll_pwait(int fd, struct epoll_event* events, int max, int timeout, const sigset_t* mask) {
  REAL(epoll_pwait);
  if (timeout == 0) return real_epoll_pwait(fd, events, max, timeout, mask);
  Add(WAIT_BEGINS, timeout);
  const int n = real_epoll_pwait(fd, events, max, timeout, mask);
  Add(WAIT_ENDS, n);
  return n;
}

int epoll_pwait2(int fd, struct epoll_event* events, int max, const struct timespec* timeout,
                 const sigset_t* mask) {
  REAL(epoll_pwait2);
  if (timeout && timeout->tv_sec == 0 && timeout->tv_nsec == 0)
    return real_epoll_pwait2(fd, events, max, timeout, mask);
  const int32_t ms = timeout ? (int32_t)(timeout->tv_sec * 1000 + timeout->tv_nsec / 1000000) : -1;
  Add(WAIT_BEGINS, ms);
  const int n = real_epoll_pwait2(fd, events, max, timeout, mask);
  Add(WAIT_ENDS, n);
  return n;
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* request,
                    struct timespec* remain) {
  REAL(clock_nanosleep);
  Add(WAIT_BEGINS, (int32_t)(request->tv_sec * 1000 + request->tv_nsec / 1000000));
  const int r = real_clock_nanosleep(clock, flags, request, remain);
  Add(WAIT_ENDS, r);
  return r;
}

int nanosleep(const struct timespec* request, struct timespec* remain) {
  REAL(nanosleep);
  Add(WAIT_BEGINS, (int32_t)(request->tv_sec * 1000 + request->tv_nsec / 1000000));
  const int r = real_nanosleep(request, remain);
  Add(WAIT_ENDS, r);
  return r;
}
