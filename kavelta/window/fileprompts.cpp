#include "fileprompts.h"

#include <QFileInfo>

namespace kavelta {

kv::Button askOverwrite(QWidget* parent, const QString& path, const QString& title) {
    if (!QFileInfo::exists(path)) return kv::Button::Yes;
    return kv::MessageBox::ask(parent,
                               QStringLiteral("Файл ") + path +
                                   QStringLiteral(" существует. Заменить новым файлом?"),
                               title, kv::Icon::Warning, kv::Buttons::YesNoCancel);
}

} // namespace kavelta
