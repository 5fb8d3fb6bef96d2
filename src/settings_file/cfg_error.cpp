/*
 * Turns an error's kind and detail into the texts a player reads. The what() text is fixed when
 * the error is built, while title() and description() are put together anew at each call.
 * ErrorDescription() chooses between them by the exception's real type.
 */
#include "settings_file/cfg_error.h"

#include "settings_file/cfg_texts.h"

// The base is built before the members, so its text must come from the parameters, not from kind_
// and detail_. toStdString() gives UTF-8, which ErrorDescription() relies on when it decodes
// what().
CfgError::CfgError(CfgErrorKind kind, const Wording &detail)
    : std::runtime_error(
            QStringLiteral("%1: %2").arg(CfgErrorName(kind), detail.said()).toStdString()),
      kind_(kind), detail_(detail)
{ }

int CfgErrorNumber(CfgErrorKind kind)
{
    switch (kind) {
    case CfgErrorKind::Overflow:
        return 6;
    case CfgErrorKind::SubscriptOutOfRange:
        return 9;
    case CfgErrorKind::InvalidPropertyValue:
        return 380;
    case CfgErrorKind::MissingArrayElement:
        return 340;
    case CfgErrorKind::FileError:
        return 75;
    }
    return 0;
}

QString CfgErrorName(CfgErrorKind kind)
{
    switch (kind) {
    case CfgErrorKind::Overflow:
        return Say(ErrorTexts::Overflow);
    case CfgErrorKind::SubscriptOutOfRange:
        return Say(ErrorTexts::SubscriptOutOfRange);
    case CfgErrorKind::InvalidPropertyValue:
        return Say(ErrorTexts::InvalidPropertyValue);
    case CfgErrorKind::MissingArrayElement:
        return Say(ErrorTexts::MissingArrayElement);
    case CfgErrorKind::FileError:
        return Say(ErrorTexts::FileError);
    }
    return {};
}

QString CfgError::title() const
{
    // Each arg() fills the lowest marker left, so the number goes in before the name.
    return Say(ErrorTexts::RunTimeError).arg(CfgErrorNumber(kind_)).arg(CfgErrorName(kind_));
}

QString CfgError::description() const
{
    return detail_.isEmpty() ? title() : title() + QLatin1Char('\n') + detail_.said();
}

QString ErrorDescription(const std::exception &error)
{
    if (const auto *cfgError = dynamic_cast<const CfgError *>(&error))
        return cfgError->description();
    return QString::fromUtf8(error.what());
}
