// The game's side of the decoder process: every way a decoder can end is a
// verdict the player reads, never a crash, a hang or an empty picture, and
// the next picture loads. A stand-in decoder (tests/stand_in_decoder) fails
// on purpose; the real one runs with its filter on.
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "picture_loading/decoder_process_loader.h"
#include "picture_loading/picture_load_threads.h"
#include "picture_reader/picture_limits.h"
#include "tests/support/fixture_file.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/real_loader.h"

using namespace pellamy;
using namespace pellamy::test_support;

Q_DECLARE_METATYPE(std::optional<LoadFailure>)

namespace {

constexpr QSize kNeeded(486, 702);
const QImage kPicture = BlocksPicture(QSize(300, 450), 3, 3);

std::shared_ptr<DecoderProcessLoader> StandIn(const std::string& mode,
                                              std::shared_ptr<DecoderMemory> memory) {
  return std::make_shared<DecoderProcessLoader>(std::vector<std::string>{PELLAMY_STAND_IN, mode},
                                                std::move(memory));
}

// The processes this one started that have not been reaped.
std::vector<pid_t> Children() {
  std::vector<pid_t> children;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream list(task.path() / "children");
    for (pid_t child; list >> child;) children.push_back(child);
  }
  return children;
}

// A line of /proc/PID/status, such as "Seccomp:\t2".
std::string StatusLine(pid_t id, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(id) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return line;
  }
  return {};
}

// Loads on a thread of its own, as the settings dialog does, and gives
// the decoder to look at, or to kill, once it has reported progress.
class BackgroundLoad {
 public:
  BackgroundLoad(std::shared_ptr<PictureLoader> loader, const QString& path)
      : threads_(std::move(loader)), job_(std::make_shared<PictureLoadThreads::Job>()) {
    job_->path = path;
    job_->neededSize = kNeeded;
    threads_.Start(job_);
  }

  std::optional<pid_t> DecoderOnceItReports() {
    QDeadlineTimer deadline(20'000);
    while (job_->control.Done() == 0 && !deadline.hasExpired()) QThread::msleep(5);
    const std::vector<pid_t> children = Children();
    if (children.size() != 1) return std::nullopt;
    return children.front();
  }
  void Stop() { job_->control.RequestStop(); }
  std::optional<PictureLoad> Result() {
    QDeadlineTimer deadline(20'000);
    while (!job_->Result() && !deadline.hasExpired()) QThread::msleep(5);
    return job_->Result();
  }

 private:
  PictureLoadThreads threads_;
  std::shared_ptr<PictureLoadThreads::Job> job_;
};

// Fails as a loader may in a way it did not foresee.
class ThrowingLoader final : public PictureLoader {
 public:
  PictureLoad Load(const QString&, QSize, LoadControl&) override { throw std::bad_alloc(); }
};

// A child process holding bytes of touched memory until it is killed,
// which it is when this goes, whatever the test found.
class MemoryHolder {
 public:
  explicit MemoryHolder(std::size_t bytes) {
    int ready[2];
    if (pipe(ready) != 0) return;
    id_ = fork();
    if (id_ == 0) Hold(bytes, ready[1]);
    char byte;
    if (read(ready[0], &byte, 1) != 1) id_ = -1;
    close(ready[0]);
    close(ready[1]);
  }
  ~MemoryHolder() {
    if (id_ <= 0) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

  pid_t Id() const { return id_; }

 private:
  [[noreturn]] static void Hold(std::size_t bytes, int ready) {
    static char* volatile held = static_cast<char*>(std::malloc(bytes));
    std::memset(held, 1, bytes);
    if (write(ready, "r", 1) != 1) _exit(1);
    for (;;) pause();
  }

  pid_t id_ = -1;
};

}  // namespace

class DecoderProcessTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  // Each failure is the verdict the player reads, and the real decoder
  // then loads a picture at once, with the whole budget.
  void everyEndingIsAVerdict_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<std::optional<LoadFailure>>("refusal");
    const auto damaged = std::optional(LoadFailure::kDamaged);
    QTest::newRow("aborts") << "abort" << damaged;
    QTest::newRow("crashes") << "segfault" << damaged;
    QTest::newRow("says a picture bigger than its buffer") << "oversize" << damaged;
    QTest::newRow("sends garbage") << "garbage" << damaged;
    QTest::newRow("ends without a word") << "silence" << damaged;
    QTest::newRow("makes a call its filter forbids") << "forbidden-call" << damaged;
#if !defined(__SANITIZE_ADDRESS__)  // which runs the decoder without a memory limit
    QTest::newRow("runs out of memory")
        << "exhaust-memory" << std::optional(LoadFailure::kTooLarge);
#endif
    QTest::newRow("tries to shrink the buffer, unfiltered")
        << "unfiltered-shrink" << std::optional<LoadFailure>();
  }
  void everyEndingIsAVerdict() {
    QFETCH(QString, mode);
    QFETCH(std::optional<LoadFailure>, refusal);
    const auto memory = std::make_shared<DecoderMemory>(kMaxLoadBytes);
    LoadControl control;
    const PictureLoad load = StandIn(mode.toStdString(), memory)->Load(Path(), kNeeded, control);
    QCOMPARE(load.failure, refusal);
    QCOMPARE(load.picture.isNull(), refusal.has_value());
    QVERIFY(Children().empty());
    QCOMPARE(memory->Available(), kMaxLoadBytes);
    LoadControl next;
    const PictureLoad real =
        DecoderProcessLoader({BuiltDecoder()}, memory).Load(Path(), kNeeded, next);
    QVERIFY(LooksLike(real.picture, kPicture));
  }

  // A decoder started while the player chooses takes the chosen picture;
  // one that has ended meanwhile is replaced by a new one.
  void aDecoderStartedAheadTakesTheNextPicture_data() {
    QTest::addColumn<bool>("endsMeanwhile");
    QTest::newRow("waiting") << false;
    QTest::newRow("ended meanwhile") << true;
  }
  void aDecoderStartedAheadTakesTheNextPicture() {
    QFETCH(bool, endsMeanwhile);
    const auto loader = RealLoader();
    loader->Prepare();
    const std::vector<pid_t> started = Children();
    QCOMPARE(started.size(), std::size_t{1});
    if (endsMeanwhile) {
      QCOMPARE(kill(started.front(), SIGKILL), 0);
      QTRY_VERIFY(StatusLine(started.front(), "State").starts_with("State:\tZ"));
    }
    LoadControl control;
    QVERIFY(LooksLike(loader->Load(Path(), kNeeded, control).picture, kPicture));
    QVERIFY(Children().empty());
  }

  // A stop kills the decoder, however busy, and the load ends at once.
  void aStopKillsTheDecoder() {
    BackgroundLoad load(StandIn("hang", std::make_shared<DecoderMemory>(kMaxLoadBytes)), Path());
    const std::optional<pid_t> decoder = load.DecoderOnceItReports();
    QVERIFY(decoder);
    load.Stop();
    const std::optional<PictureLoad> result = load.Result();
    QVERIFY(result);
    QCOMPARE(result->failure, std::optional(LoadFailure::kStopped));
  }

  // A decoder killed from outside, as by a crash, is a damaged picture.
  void aDecoderKilledFromOutsideIsADamagedPicture() {
    BackgroundLoad load(StandIn("hang", std::make_shared<DecoderMemory>(kMaxLoadBytes)), Path());
    const std::optional<pid_t> decoder = load.DecoderOnceItReports();
    QVERIFY(decoder);
    QCOMPARE(kill(*decoder, SIGSEGV), 0);
    const std::optional<PictureLoad> result = load.Result();
    QVERIFY(result);
    QCOMPARE(result->failure, std::optional(LoadFailure::kDamaged));
  }

  // While it decodes, a decoder has the filter, no new privileges, a
  // memory limit within a gigabyte and held to its budget (but under the
  // sanitizers), no core dumps, and nothing open but what the game handed
  // it. Here half the budget is left for it.
  void aDecoderIsConfinedWhileItDecodes() {
    const std::int64_t budget = kMaxLoadBytes / 2;
    BackgroundLoad load(StandIn("hang", std::make_shared<DecoderMemory>(budget)), Path());
    const std::optional<pid_t> decoder = load.DecoderOnceItReports();
    QVERIFY(decoder);
    QCOMPARE(StatusLine(*decoder, "Seccomp"), "Seccomp:\t2");
    QCOMPARE(StatusLine(*decoder, "NoNewPrivs"), "NoNewPrivs:\t1");
    rlimit memory{};
    QCOMPARE(prlimit(*decoder, RLIMIT_AS, nullptr, &memory), 0);
#if !defined(__SANITIZE_ADDRESS__)
    QCOMPARE(memory.rlim_max, rlim_t(DecoderAddressSpace(budget)));
    QVERIFY(memory.rlim_max <= rlim_t{1} << 30);
#endif
    rlimit core{};
    QCOMPARE(prlimit(*decoder, RLIMIT_CORE, nullptr, &core), 0);
    QCOMPARE(core.rlim_max, rlim_t{0});
    QCOMPARE(OpenFiles(*decoder), QStringList({"/dev/null", "/dev/null", "/dev/null", "socket",
                                               Path(), "/memfd:pellamy-pixels (deleted)"}));
    load.Stop();
    QVERIFY(load.Result());
  }

  // A loader's failure it did not foresee refuses the picture, and the
  // game goes on.
  void aLoaderThatThrowsRefusesThePicture() {
    BackgroundLoad load(std::make_shared<ThrowingLoader>(), Path());
    const std::optional<PictureLoad> result = load.Result();
    QVERIFY(result);
    QCOMPARE(result->failure, std::optional(LoadFailure::kTooLarge));
  }

  // What a stopped decoder still holds, stuck where no kill reaches it, is
  // not there for the next until it ends; then all of it is.
  void stoppedDecodersThatHaveNotEndedKeepTheirMemory() {
    constexpr std::size_t kHeld = std::size_t{64} << 20;
    const MemoryHolder stuck(kHeld);
    QVERIFY(stuck.Id() > 0);
    DecoderMemory memory(kMaxLoadBytes);
    memory.Abandon(UniqueDescriptor(int(syscall(SYS_pidfd_open, stuck.Id(), 0))), stuck.Id());
    QVERIFY(memory.Available() <= kMaxLoadBytes - std::int64_t{kHeld});
    QCOMPARE(kill(stuck.Id(), SIGKILL), 0);
    QTRY_COMPARE(memory.Available(), kMaxLoadBytes);
  }

  // A decoder that cannot be started is a decoder that cannot be
  // confined: nothing is decoded in the game instead.
  void aMissingDecoderDecodesNothing() {
    LoadControl control;
    const PictureLoad load = DecoderProcessLoader({dir_.filePath("no-such-decoder").toStdString()},
                                                  std::make_shared<DecoderMemory>(kMaxLoadBytes))
                                 .Load(Path(), kNeeded, control);
    QCOMPARE(load.failure, std::optional(LoadFailure::kUnconfined));
  }

 private:
  QString Path() {
    const QString path = dir_.filePath("picture.bmp");
    if (!QFile::exists(path)) WriteFixture(dir_, "picture.bmp", Encoded(kPicture, "bmp"));
    return path;
  }

  // What each of the process's descriptors names, a socket as "socket".
  static QStringList OpenFiles(pid_t id) {
    QStringList names;
    const std::string folder = "/proc/" + std::to_string(id) + "/fd/";
    for (int descriptor = 0; descriptor < 64; ++descriptor) {
      std::error_code error;
      const auto target = std::filesystem::read_symlink(folder + std::to_string(descriptor), error);
      if (error) continue;
      const QString name = QString::fromStdString(target.string());
      names << (name.startsWith("socket:") ? QStringLiteral("socket") : name);
    }
    return names;
  }

  QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(DecoderProcessTest)
#include "decoder_process_test.moc"
