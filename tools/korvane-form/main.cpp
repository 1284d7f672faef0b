// korvane-form: logs in as the user manager does and opens one registered
// form of the suite by its class or form name, so that a person or a test
// can reach every form that is built.
//
//   korvane-form TfrmCadFormaPagto     log in, then open the form
//   korvane-form --list                every form class, "built" beside those that open
//   korvane-form --check TfrmCadAtividade   log in, open, print the form's name and caption, end
//   korvane-form --module KVFOLHA TfrmTipos  act for another module of the suite (default KVMARLO,
//                                             or the "Modulo" of its settings)
//   korvane-form --sweep long|rights|bounds|elided|supervisor|clerk|enter|screen|print [--skip A,B] [<form class>...]
//                                       sweep every built form (see FormSweeps.h)
//   korvane-form --check --do click:BtnAprovar --do answer:Sim TFrmConsultaPedidos
//                                       drive the form, answering the next box (see FormSteps.h)
//
// KORVANE_FORM_USER and KORVANE_FORM_PASSWORD log in without showing the login;
// KORVANE_FORM_BOXES=shown shows a check's boxes and dialogs instead of answering them, and
// KORVANE_FORM_HOLD=N keeps the checked window up N seconds after its steps (to picture it).
#include "FormSteps.h"
#include "FormSweeps.h"
#include "FormToolSession.h"
#include "db/FirebirdEnvironment.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "platform/Secrets.h"
#include "platform/StartupCheck.h"
#include "platform/gui/MessageBoxPresenter.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/QtTranslations.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/GuardedApplication.h"
#include "ui/forms/LookupSearchForms.h"
#include "ui/forms/RegisterForms.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace {

// `--sweep`: logs in unattended, then sweeps the forms named (every built
// one when none is) as FormSweeps.h says. 0 when no form had a fault, 5
// when one had, 1 when the login failed.
int varrer(const QString& tipo, const QStringList& classes, const QStringList& pular,
           const QString& moduloPedido, QTextStream& out, QTextStream& err)
{
    kv::tools::FormToolSession::registrarFormularios();
    // The login's own boxes are the login's: written out.
    kv::MessageService::setAnswerer([&](const kv::MessageRequest& r) {
        err << "box: " << r.caption << ": " << r.text << '\n';
        return r.defaultButton;
    });
    kv::ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
    kv::Secrets::ensureSettingsFile();
    if (const QString problem = kv::startupSettingsProblem(); !problem.isEmpty()) {
        err << problem << '\n';
        return 1;
    }
    const QString modulo = kv::tools::FormToolSession::moduloEscolhido(moduloPedido);
    kv::actForModule(modulo);
    kv::ui::installLookupSearchForms();
    kv::tools::FormToolSession::perguntarEmpresa() = false;
    kv::tools::FormToolSession session;
    if (!session.entrar())
        return 1;
    for (const QString& classe : classes)
        if (!kv::ui::RegisterForms::find(classe)) {
            err << "korvane-form: no form can be opened by the name " << classe << '\n';
            return 2;
        }
    kv::tools::FormSweeps sweeps(
        tipo, [&](const QString& classe) { return session.abrir(classe); }, out);
    return sweeps.run(classes, pular) ? 0 : 5;
}

}  // namespace

int main(int argc, char** argv)
{
    kv::db::prepareFirebirdEnvironment();
    // A handler's error is shown and the tool goes on, as in the program.
    kv::ui::GuardedApplication app(argc, argv);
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
    QString moduloPedido, varredura;
    QStringList passos, pular;
    for (int i = 0; i < args.size();) {
        const QString opcao = args[i];
        if (opcao != QLatin1String("--module") && opcao != QLatin1String("--do") &&
            opcao != QLatin1String("--sweep") && opcao != QLatin1String("--skip")) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) {
            err << "korvane-form: " << opcao << " needs a value\n";
            return 2;
        }
        const QString valor = args[i + 1];
        if (opcao == QLatin1String("--module"))
            moduloPedido = valor;
        else if (opcao == QLatin1String("--do"))
            passos << valor;
        else if (opcao == QLatin1String("--sweep"))
            varredura = valor;
        else
            pular << valor.split(QLatin1Char(','), Qt::SkipEmptyParts);
        args.remove(i, 2);
    }
    if (!varredura.isEmpty() && !kv::tools::FormSweeps::knownKind(varredura)) {
        err << "korvane-form: no such sweep " << varredura << '\n';
        return 2;
    }
    if (const QStringList errados = kv::tools::FormSteps::invalidos(passos); !errados.isEmpty()) {
        err << "korvane-form: no such step " << errados.first() << '\n';
        return 2;
    }
    if (!passos.isEmpty() && !verificar) {
        err << "korvane-form: --do runs only with --check\n";
        return 2;
    }
    if (args.size() != 1 && varredura.isEmpty()) {
        err << "usage: korvane-form [--check] <form class> | --list | --sweep long|rights|bounds|elided "
               "[<form class>...]\n";
        return 2;
    }
    if (!varredura.isEmpty())
        return varrer(varredura, args, pular, moduloPedido, out, err);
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
    // KORVANE_FORM_BOXES=shown shows a check's boxes and dialogs for real, for
    // a person who pictures the window (the steps wait while one is up).
    const bool caixasReais = qEnvironmentVariable("KORVANE_FORM_BOXES") == QLatin1String("shown");
    if (verificar && !caixasReais) {
        etapas.conduzirDialogos();
        etapas.vigiarJanelas();
    }
    if (verificar && !caixasReais)
        kv::MessageService::setAnswerer([&](const kv::MessageRequest& r) {
            err << "box: " << r.caption << ": " << r.text << '\n';
            err.flush();
            // A box an "answer:" step waited for is part of the check.
            const auto [botao, esperada] = etapas.responder(r);
            if (!esperada)
                ++caixas;
            return botao;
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
    QPointer<QWidget> form = session.abrir(args.first());
    if (!form)
        return 2;
    if (verificar) {
        // Closed as the clerk closes it, then freed while the program still
        // runs: an edit that kept the focus must not reach it destroyed.
        const auto fechar = [&form] {
            if (form)
                form->close();
            kv::ui::discardWindow(form.data());
        };
        out << "opened " << form->objectName() << '\t' << form->windowTitle() << '\n';
        out.flush();
        // What the window does as it comes up (a file dialog it opens at
        // once) happens before the steps, as the clerk sees it.
        QApplication::processEvents();
        if (!etapas.executar(*form)) {
            out.flush();
            err << "korvane-form: the step " << etapas.pendente() << " found no control or failed\n";
            fechar();
            return 4;
        }
        out.flush();
        // KORVANE_FORM_HOLD=N keeps the driven window up N seconds, to be pictured.
        if (const int segundos = qEnvironmentVariableIntValue("KORVANE_FORM_HOLD"); segundos > 0) {
            QElapsedTimer relogio;
            relogio.start();
            while (relogio.elapsed() < segundos * 1000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (const QString resposta = etapas.respostaSemCaixa(); !resposta.isEmpty()) {
            err << "korvane-form: the step " << resposta << " met no box\n";
            fechar();
            return 4;
        }
        fechar();
        return caixas == 0 ? 0 : 3;
    }
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
