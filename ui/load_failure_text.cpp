/*
 * Turns a load failure into the player's message: one switch picks the reason for each failure,
 * and the text puts it after the file's bare name.
 */
#include "ui/load_failure_text.h"

#include <QFileInfo>

#include "picture_reader/picture_limits.h"

namespace pellamy {
namespace {

QString Reason(LoadFailure failure) {
  switch (failure) {
    case LoadFailure::kCannotOpen:
      return QStringLiteral("文件打不开：它可能已被移走或删除，或者你没有权限读取它。");
    case LoadFailure::kNotAFile:
      return QStringLiteral(
          "这不是一个普通的图片文件，而是文件夹、设备或系统内部的特殊文件，游戏不会读取它。"
          "请选择一张 JPEG 或 BMP 图片。");
    case LoadFailure::kEmpty:
      return QStringLiteral("这是一个空文件，里面没有图片。");
    case LoadFailure::kNotAPicture:
      return QStringLiteral("这个文件不是游戏能识别的图片，请选择 JPEG 或 BMP 图片。");
    case LoadFailure::kDamaged:
      return QStringLiteral("图片文件已损坏或不完整，可能没有下载或复制完。");
    case LoadFailure::kTooLarge:
      // Shifting by 20 gives whole mebibytes, rounded down: 536870912 bytes show as 512.
      return QStringLiteral("图片太大了，载入它要用的内存超过了游戏的上限（%1 MB）。")
          .arg(kMaxLoadBytes >> 20);
    // Both sides print the same minimum, since %1 appears twice.
    case LoadFailure::kTooSmall:
      return QStringLiteral("图片太小了，至少要 %1 × %1 像素才能分成九块拼图。")
          .arg(kMinPictureSide);
    case LoadFailure::kTooComplex:
      return QStringLiteral(
          "这张图片的编码方式太复杂（例如超大的渐进式或算术编码图片），载入它要花太多时间或内存。"
          "请用看图软件把它另存为普通的 JPEG 图片再试。");
    case LoadFailure::kStopped:
      return QStringLiteral("载入已取消。");
    case LoadFailure::kMemoryHeld:
      return QStringLiteral(
          "之前取消的图片还卡在一个没有响应的磁盘上，占着游戏载入图片用的内存。"
          "请等那个磁盘恢复响应后再试，或者换一张图片。");
    case LoadFailure::kUnconfined:
      return QStringLiteral(
          "游戏只在一个受保护的独立进程里读取图片，但这台电脑不允许启动它"
          "（系统不支持这种保护，或者游戏安装不完整）。为了安全，游戏不会直接读取这张图片。");
  }
  // Each case above returns; only a value matching none of them reaches here.
  Q_UNREACHABLE();
}

}  // namespace

QString LoadFailureTitle() { return QStringLiteral("无法载入图片"); }

QString LoadFailureText(LoadFailure failure, const QString& path) {
  // Only the file's name goes in, without its folder; the reason follows on a second line.
  return QStringLiteral("无法载入“%1”。\n%2").arg(QFileInfo(path).fileName(), Reason(failure));
}

}  // namespace pellamy
