#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace kv::ui {

// A child of `parent` under the component name that people and tests find it by.
template <typename W> W* namedWidget(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QCheckBox* namedCheckBox(QWidget* parent, const char* name, const QString& text)
{
    auto* c = namedWidget<QCheckBox>(parent, name);
    c->setText(text);
    return c;
}

inline QPushButton* namedButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace kv::ui
