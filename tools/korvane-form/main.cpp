// korvane-form: logs in as the user manager does and opens one registered
// form of the suite by its class or form name, so that a person or a test
// can reach every form that is built.
//
//   korvane-form TfrmCadFormaPagto     log in, then open the form
//   korvane-form --list                every form class, "built" beside those that open
//   korvane-form --check TfrmCadAtividade   log in, open, print the form's name and caption, end
//
// KORVANE_FORM_USER and KORVANE_FORM_PASSWORD log in without showing the login.
#include "FormToolSession.h"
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
    // default, and a check that met one fails.
    int caixas = 0;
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
        form->close();
        return caixas == 0 ? 0 : 3;
    }
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
