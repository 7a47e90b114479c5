// Loads one picture file as the game does when the player chooses it, cuts
// and scales it for a deal, and exits: 0 when the pieces were made, 1 when
// the picture was refused, saying why. Timed as a whole process by
// bench/loading/run and bench/run-hostile.
//   load_once PICTURE
#include <QString>
#include <cstdio>

#include "bench/loading/deal_work.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PICTURE\n", argv[0]);
    return 2;
  }
  const auto dealt = pellamy::bench::LoadAndDeal(QString::fromLocal8Bit(argv[1]));
  if (dealt.failure) {
    std::fprintf(stderr, "%s was refused: %s\n", argv[1], pellamy::LoadFailureName(*dealt.failure));
    return 1;
  }
  return 0;
}
