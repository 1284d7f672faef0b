#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace kv::users {
class TDaMoGer;
}
namespace kv::ui {
class TDaMoSig;
}
namespace kv::app {
class TFrmDuplicado;
}

namespace kv::tools {

// The form tool's session: the settings, the main and lookup data modules,
// the login of the user manager, and one registered form opened by name with
// the user's rights on it.
class FormToolSession {
public:
    FormToolSession();
    ~FormToolSession();

    // Every form class of the suite, "built" beside those that can be opened.
    static QStringList catalogo();
    // Registers the forms the tool can open.
    static void registrarFormularios();
    // The module caption of the business boxes for the program chosen at the
    // login ("KVMARLO" -> "KvMarlo").
    static QString legendaDoPrograma(const QString& programa);

    // The suite's modules the tool can act for.
    static QStringList modulos();
    // The module the tool acts for: the one named on the command line, else
    // the one of its settings (HKEY_CURRENT_USER\Software\Korvane\Global\
    // Formularios, "Modulo"), else the main commercial module KVMARLO.
    static QString moduloEscolhido(const QString& argumento);

    // Shows the login (the module the tool acts for proposed as its
    // program); true when the main connection is open afterwards.
    bool entrar();
    // Creates and shows the form; null when the name has no factory.
    QWidget* abrir(const QString& nome);

    // The workstation's company (registry Empresa "Codigo"); asked for, and
    // kept there, when there is none; empty when the user chose none.
    static QString empresaDaEstacao();
    // Whether a workstation without company asks for one (not in a check
    // or an unattended login).
    static bool& perguntarEmpresa();

    // Loads the configuration of the company the tool works in (its
    // EMPRESAS row and the CODIGOS row it names) into the process's record.
    static void carregarConfiguracao();

private:
    std::unique_ptr<users::TDaMoGer> daMoGer_;
    std::unique_ptr<app::TFrmDuplicado> frmDuplicado_;
    std::unique_ptr<ui::TDaMoSig> daMoSig_;
};

}  // namespace kv::tools
