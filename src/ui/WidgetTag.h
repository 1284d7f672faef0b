#pragma once

class QObject;

// A component's group mark (the number forms give their controls to enable,
// clear or toggle them together), kept in the dynamic property "tag"; 0 when
// none is set. Set it in code or as a dynamic property in Designer.
namespace kv {

inline constexpr const char* kTagProperty = "tag";

int widgetTag(const QObject* widget);
void setWidgetTag(QObject* widget, int tag);

}  // namespace kv
