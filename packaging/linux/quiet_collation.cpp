// The portable program's Qt sorts names by the C library's collation, not
// ICU's, whose data alone would weigh some 30 MB. Qt's file dialog asks
// every sorter it makes for numbers read as numbers ("file9" before
// "file10"), which only ICU does, and Qt says so on standard error each time
// the dialog sorts a folder. The dialog sorts as the C library does; this
// one line is dropped, and every other message goes where it went before.

#include <QString>
#include <QtGlobal>

namespace {

constexpr char NumericModeUnsupported[]
        = "Numeric mode unsupported in the posix collation implementation";

QtMessageHandler toldBefore = nullptr;

void dropNumericModeWarning(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String(NumericModeUnsupported))
        return;
    toldBefore(type, context, message);
}

// Before main: the handler that any later one passes messages on to.
const bool installed = [] {
    toldBefore = qInstallMessageHandler(dropNumericModeWarning);
    return true;
}();

} // namespace
