// korvane-form: logs in as the user manager does and opens one registered
// form of the suite by its class or form name, so that a person or a test
// can reach every form that is built.
//
//   korvane-form TfrmCadFormaPagto     log in, then open the form
//   korvane-form --list                every form class, "built" beside those that open
//   korvane-form --check TfrmCadAtividade   log in, open, print the form's name and caption, end
//   korvane-form --module KVFOLHA TfrmTipos  act for another module of the suite (default KVMARLO,
//                                             or the "Modulo" of its settings)
//   korvane-form --check --do click:BtnAprovar TFrmConsultaPedidos   drive the form (see FormSteps.h)
//
// KORVANE_FORM_USER and KORVANE_FORM_PASSWORD log in without showing the login.
#include "FormSteps.h"
#include "FormToolSession.h"
#include "platform/AppPaths.h"
#include "db/FirebirdEnvironment.h"
#include "platform/MessageService.h"
#include "platform/Secrets.h"
#include "platform/StartupCheck.h"
#include "platform/gui/MessageBoxPresenter.h"
#include "platform/gui/QtTranslations.h"
#include "ui/forms/LookupSearchForms.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    kv::db::prepareFirebirdEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Korvane"));
    // The boxes say "Sim"/"Não" and the calendars name the months in
    // Portuguese, as in the program, whatever the session's language.
    kv::installQtTranslations();
    kv::useBrazilianLocale();
    QStringList args = QApplication::arguments().mid(1);
    const bool verificar = args.removeAll(QStringLiteral("--check")) > 0;
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Options with a value: the module acted for, and the steps of a check.
    QString moduloPedido;
    QStringList passos;
    for (int i = 0; i < args.size();) {
        const bool modulo = args[i] == QLatin1String("--module");
        if (!modulo && args[i] != QLatin1String("--do")) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) {
            err << "korvane-form: " << args[i] << " needs a value\n";
            return 2;
        }
        (modulo ? moduloPedido : passos.emplaceBack()) = args[i + 1];
        args.remove(i, 2);
    }
    if (const QStringList errados = kv::tools::FormSteps::invalidos(passos); !errados.isEmpty()) {
        err << "korvane-form: no such step " << errados.first() << '\n';
        return 2;
    }
    if (!passos.isEmpty() && !verificar) {
        err << "korvane-form: --do runs only with --check\n";
        return 2;
    }
    if (args.size() != 1) {
        err << "usage: korvane-form [--check] <form class> | --list\n";
        return 2;
    }
    if (args.first() == QLatin1String("--list")) {
        for (const QString& linha : kv::tools::FormToolSession::catalogo())
            out << linha << '\n';
        return 0;
    }
    kv::tools::FormToolSession::registrarFormularios();
    bool construido = false;
    for (const QString& linha : kv::tools::FormToolSession::catalogo())
        if (linha.section('\t', 2) == QLatin1String("built") &&
            (linha.section('\t', 0, 0).compare(args.first(), Qt::CaseInsensitive) == 0 ||
             linha.section('\t', 0, 0).mid(1).compare(args.first(), Qt::CaseInsensitive) == 0))
            construido = true;
    if (!construido) {
        err << "korvane-form: no form can be opened by the name " << args.first() << '\n';
        return 2;
    }

    // A check shows no box: each one is written out and answered with its
    // default, and a check that met one fails. Its dialogs are written out
    // and closed (after the steps they hold), never left waiting.
    int caixas = 0;
    kv::tools::FormSteps etapas(passos, out);
    if (verificar)
        etapas.conduzirDialogos();
    if (verificar)
        kv::MessageService::setAnswerer([&](const kv::MessageRequest& r) {
            ++caixas;
            err << "box: " << r.caption << ": " << r.text << '\n';
            err.flush();
            return r.defaultButton;
        });
    else
        kv::installMessageBoxPresenter();
    kv::Secrets::ensureSettingsFile();
    // A registry or settings file the program cannot use ends the tool with
    // the program's own message, before anything reads a setting from it.
    if (const QString problem = kv::startupSettingsProblem(); !problem.isEmpty()) {
        kv::MessageService::error(QStringLiteral("Korvane"), problem);
        err << problem << '\n';
        return 1;
    }
    const QString modulo = kv::tools::FormToolSession::moduloEscolhido(moduloPedido);
    if (!kv::tools::FormToolSession::modulos().contains(modulo)) {
        err << "korvane-form: " << modulo << " is no module of the suite ("
            << kv::tools::FormToolSession::modulos().join(QStringLiteral(", ")) << ")\n";
        return 2;
    }
    // The rules keyed to the running module (the notices and NF-e e-mail
    // offered, the module's captions) see the module the tool acts for.
    kv::actForModule(modulo);
    kv::ui::installLookupSearchForms();
    kv::tools::FormToolSession::perguntarEmpresa() =
        !verificar && qEnvironmentVariable("KORVANE_FORM_USER").isEmpty();
    kv::tools::FormToolSession session;
    if (!session.entrar())
        return 1;
    QWidget* form = session.abrir(args.first());
    if (!form)
        return 2;
    if (verificar) {
        out << "opened " << form->objectName() << '\t' << form->windowTitle() << '\n';
        out.flush();
        if (!etapas.executar(*form)) {
            out.flush();
            err << "korvane-form: the step " << etapas.pendente() << " found no control or failed\n";
            form->close();
            return 4;
        }
        out.flush();
        form->close();
        return caixas == 0 ? 0 : 3;
    }
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
