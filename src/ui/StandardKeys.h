// The keys of the standard actions: the desktop's own, or the usual ones where it names none.
#pragma once

#include <QKeySequence>
#include <QList>

namespace skerrow {

inline QList<QKeySequence> StandardKeys(QKeySequence::StandardKey Key, const QKeySequence& Usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(Key);
    return keys.isEmpty() ? QList<QKeySequence>{Usual} : keys;
}

} // namespace skerrow
