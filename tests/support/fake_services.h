#pragma once

#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "picture_loading/picture_load_threads.h"
#include "tests/support/real_loader.h"
#include "ui/services.h"

namespace pellamy::test_support {

// Records each box instead of blocking on it. onShow, when set, runs while
// the box would be up, to look at the windows behind it.
class RecordingMessageBox final : public MessageBox {
 public:
  struct Shown {
    QWidget* owner;
    QString text;
    QString title;
  };
  void Show(QWidget* owner, const QString& text, const QString& title) override {
    shown.push_back({owner, text, title});
    if (onShow) onShow();
  }
  std::vector<Shown> shown;
  std::function<void()> onShow;
};

// Answers each open-file dialog with the next scripted path ("" = the
// player cancelled) and records what the dialog was asked to show.
class ScriptedFileChooser final : public FileChooser {
 public:
  struct Asked {
    QWidget* owner;
    QString title;
    std::vector<FileFilter> filters;
  };
  QString ChooseFile(QWidget* owner, const QString& title,
                     const std::vector<FileFilter>& filters) override {
    asked.push_back({owner, title, filters});
    if (answers.empty()) return {};
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<QString> answers;
  std::vector<Asked> asked;
};

class RecordingUrlOpener final : public UrlOpener {
 public:
  void Open(const QUrl& url) override { opened.push_back(url); }
  std::vector<QUrl> opened;
};

// A full set of fakes around the given random source. Pictures load for
// real, through this build's decoder, each on a thread of its own, unless a test gives a loader of
// its own.
struct FakeServices {
  explicit FakeServices(UniformSource& random, std::shared_ptr<PictureLoader> loader = RealLoader())
      : random(random), pictureLoads(std::move(loader)) {}
  Services AsServices() { return {random, messages, files, urls, pictureLoads}; }

  UniformSource& random;
  RecordingMessageBox messages;
  ScriptedFileChooser files;
  RecordingUrlOpener urls;
  PictureLoadThreads pictureLoads;
};

}  // namespace pellamy::test_support
