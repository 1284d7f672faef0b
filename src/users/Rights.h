#pragma once

#include <QString>

namespace kv::users {

// The seven rights on one menu item or form, by name. `Flag` is bool for
// rights as granted (a loaded user's, a form's, a toolbar's) and QString for
// the texts a rights row stores ("S", "N", empty or anything else).
template <typename Flag> struct RightsOf {
    Flag Incluir{};
    Flag Editar{};
    Flag Excluir{};
    Flag Localizar{};
    Flag VisualizaLog{};
    Flag Visible{};
    Flag Enable{};

    bool operator==(const RightsOf&) const = default;

    // Calls f(column, flag) for each flag with its GRUPOUSUARIOSITENS column.
    template <typename F> void forEach(F&& f) { each(*this, f); }
    template <typename F> void forEach(F&& f) const { each(*this, f); }

private:
    template <typename Self, typename F> static void each(Self& self, F& f)
    {
        f(QStringLiteral("GI_VISIBLE"), self.Visible);
        f(QStringLiteral("GI_ENABLE"), self.Enable);
        f(QStringLiteral("GI_INCLUIR"), self.Incluir);
        f(QStringLiteral("GI_EDITAR"), self.Editar);
        f(QStringLiteral("GI_EXCLUIR"), self.Excluir);
        f(QStringLiteral("GI_LOCALIZAR"), self.Localizar);
        f(QStringLiteral("GI_VISUALIZALOG"), self.VisualizaLog);
    }
};

using Rights = RightsOf<bool>;
using StoredRights = RightsOf<QString>;

// A right is granted only by a stored "S".
inline Rights granted(const StoredRights& stored)
{
    const auto on = [](const QString& flag) { return flag == QLatin1String("S"); };
    Rights rights;
    rights.Incluir = on(stored.Incluir);
    rights.Editar = on(stored.Editar);
    rights.Excluir = on(stored.Excluir);
    rights.Localizar = on(stored.Localizar);
    rights.VisualizaLog = on(stored.VisualizaLog);
    rights.Visible = on(stored.Visible);
    rights.Enable = on(stored.Enable);
    return rights;
}

}  // namespace kv::users
