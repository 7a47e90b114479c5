#pragma once

namespace pellamy {

// The columns of Qt's file list, in the file dialog's detailed view.
enum FileListColumn { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn };

}  // namespace pellamy
