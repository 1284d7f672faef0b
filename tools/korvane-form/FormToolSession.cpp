#include "FormToolSession.h"

#include "platform/ApplicationTitle.h"

#include "accounting/forms/AccountingForms.h"
#include "app/SearchHooksSetup.h"
#include "app/forms/EscolhaEndereco.h"
#include "app/forms/TFrmDuplicado.h"
#include "app/forms/TfrmLogin.h"
#include "common/BuscaEndereco.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "dataexchange/forms/DataExchangeForms.h"
#include "finance/bank/forms/BankForms.h"
#include "finance/bankfiles/forms/BankfilesForms.h"
#include "finance/collection/forms/TFRMBaixaAutomaticaTitulos.h"
#include "finance/collection/forms/TFRMPrintBoleto.h"
#include "finance/collection/forms/TFrm_Email.h"
#include "finance/collection/forms/TfrmSelBoletoFaturaEmail.h"
#include "finance/payables/forms/PayablesForms.h"
#include "finance/payables/forms/PayablesReportForms.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/recurring/forms/RecurringForms.h"
#include "finance/reports/forms/ReportsForms.h"
#include "fiscal/forms/FiscalForms.h"
#include "incoming/forms/IncomingForms.h"
#include "invoiceprint/forms/TfrmPrintNfSaida.h"
#include "invoicing/forms/CertificateAndLetterForms.h"
#include "invoicing/forms/InvoicingForms.h"
#include "invoicing/forms/TFrmCancelamentoNFSaida.h"
#include "nfe/forms/NfeForms.h"
#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/forms/PurchasingForms.h"
#include "registries/ConfiguratorService.h"
#include "registries/forms/RegistryForms.h"
#include "reportgen/forms/ReportgenForms.h"
#include "sales/forms/SalesForms.h"
#include "stock/forms/StockForms.h"
#include "ui/FormCatalogue.h"
#include "ui/TDaMoSig.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SharedForms.h"
#include "ui/forms/TFgaRetornaEmpresa.h"
#include "users/CompanyAccess.h"
#include "users/LoggedUser.h"
#include "users/TDaMoGer.h"
#include "users/TDadosUsuario.h"
#include "users/TGeneralStatus.h"
#include "users/forms/TFrmUsuFiles.h"

#include "platform/AppPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <exception>

namespace kv::tools {

FormToolSession::FormToolSession() = default;

FormToolSession::~FormToolSession()
{
    BuscaEndereco::setEscolhaPadrao({});
    frmDuplicado_.reset();
    daMoSig_.reset();
    daMoGer_.reset();
}

QStringList FormToolSession::catalogo()
{
    registrarFormularios();
    QStringList linhas;
    for (const ui::FormClass& c : ui::FormCatalogue::classes())
        linhas << QStringLiteral("%1\t%2\t%3")
                      .arg(c.classe)
                      .arg(c.subsistema)
                      .arg(ui::RegisterForms::find(c.classe) ? QStringLiteral("built") : QStringLiteral("-"));
    return linhas;
}

void FormToolSession::registrarFormularios()
{
    static bool registrados = false;
    if (registrados)
        return;
    registrados = true;
    registries::installRegistryForms();
    finance::receivables::installReceivablesForms();
    finance::recurring::installRecurringForms();
    finance::reports::installReportsForms();
    finance::payables::installPayablesForms();
    finance::bank::installBankForms();
    stock::installStockForms();
    sales::installSalesForms();
    purchasing::installPurchasingForms();
    ui::installSharedForms();
    finance_collection::TFrm_Email::registrar();
    finance_collection::TFRMPrintBoleto::registrar();
    invoicing::installInvoicingForms();
    incoming::installIncomingForms();
    invoicing::TFrmCancelamentoNFSaida::registrar();
    invoiceprint::installInvoiceprintForms();
    nfe::installNfeForms();
    finance_collection::TFRMBaixaAutomaticaTitulos::registrar();
    finance::bankfiles::installBankfilesForms();
    finance::payables::installPayablesReportForms();
    finance_collection::TfrmSelBoletoFaturaEmail::registrar();
    invoicing::installCertificateAndLetterForms();
    reportgen::installReportgenForms();
    accounting::installAccountingForms();
    fiscal::installFiscalForms();
    dataexchange::installDataExchangeForms();
}

QString FormToolSession::legendaDoPrograma(const QString& programa)
{
    const QString p = programa.trimmed().toUpper();
    if (p == QLatin1String("KVMARLO"))
        return QStringLiteral("KvMarlo");
    if (p == QLatin1String("KVFOLHA"))
        return QStringLiteral("KvFolha");
    if (p == QLatin1String("KVFROTA"))
        return QStringLiteral("KvFrota");
    return programa;
}

QStringList FormToolSession::modulos()
{
    return {QStringLiteral("KVMARLO"), QStringLiteral("KVFOLHA"), QStringLiteral("KVFROTA"),
            QStringLiteral("KVM01"),   QStringLiteral("KVM02"),   QStringLiteral("KVM03"),
            QStringLiteral("KVM07"),   QStringLiteral("ORDALO"),  QStringLiteral("DORVEL")};
}

QString FormToolSession::moduloEscolhido(const QString& argumento)
{
    if (!argumento.trimmed().isEmpty())
        return argumento.trimmed().toUpper();
    Registry registry;
    if (registry.openKey(QStringLiteral("\\Software\\Korvane\\Global\\Formularios"), false) &&
        registry.valueExists(QStringLiteral("Modulo"))) {
        const QString modulo = registry.readString(QStringLiteral("Modulo")).trimmed().toUpper();
        if (!modulo.isEmpty())
            return modulo;
    }
    return QStringLiteral("KVMARLO");
}

bool FormToolSession::entrar()
{
    users::generalStatus();
    daMoGer_ = std::make_unique<users::TDaMoGer>();
    auto login = std::make_unique<app::TfrmLogin>(*daMoGer_);
    // The tool stands in for a business module: every active user of the
    // module gets through, and each window then follows his rights (the
    // supervisors-only rule is the user manager's own).
    login->admitir(users::LoginService::Admite::UsuariosDoModulo);
    // The login proposes the module the tool acts for, when the workstation has it.
    if (auto* programas = login->findChild<QComboBox*>(QStringLiteral("CoBoPrograma")))
        if (const int i = programas->findText(moduleCode()); i >= 0)
            programas->setCurrentIndex(i);
    daMoSig_ = std::make_unique<ui::TDaMoSig>(*daMoGer_);
    users::frmUsuFiles();
    frmDuplicado_ = std::make_unique<app::TFrmDuplicado>();
    BuscaEndereco::setEscolhaPadrao(app::escolhaPorFrmDuplicado(frmDuplicado_.get()));
    app::installSearchHooks();
    registrarFormularios();
    // A test or a script logs in unattended: the user and password come
    // from the environment, never the command line, and go through the
    // login form's own OK.
    const QString usuario = qEnvironmentVariable("KORVANE_FORM_USER");
    try {
        if (!usuario.isEmpty()) {
            login->findChild<QLineEdit*>(QStringLiteral("EdUsuario"))->setText(usuario);
            login->findChild<QLineEdit*>(QStringLiteral("EdSenha"))
                ->setText(qEnvironmentVariable("KORVANE_FORM_PASSWORD"));
            login->Button1Click();
        } else {
            ModalRunner::exec(*login);
        }
    } catch (const std::exception&) {
        // The login reports its own errors.
    }
    const QString programa = login->programa();
    login.reset();
    if (!daMoGer_->DaKorvane.connected())
        return false;
    daMoGer_->sqqConexao.open();
    ConfiguracaoEmpresa& config = configuracaoEmpresa();
    config.caption = legendaDoPrograma(programa);
    // The tool stands for the module's program: its title is the module's
    // name, which every business box that asks for the running module's name
    // (PegarNomeModulo) carries, whichever window shows it.
    setApplicationTitle(config.caption);
    if (config.CECODEMP.isEmpty())
        config.CECODEMP = empresaDaEstacao();
    // The workstation's company must be one of the user's, as for every
    // company the user picks: a user limited to some companies never sees
    // another's records by changing the workstation's setting. A user of
    // every company may work in one not registered yet (the first company
    // of a new database is registered that way).
    if (!config.CECODEMP.trimmed().isEmpty()) {
        try {
            if (users::checkCompanyAccess(users::dadosUsuario(), config.CECODEMP) ==
                users::CompanyAccess::Refused)
                return false;
        } catch (const std::exception&) {
            MessageService::error(
                config.caption,
                QStringLiteral("O código de empresa %1 desta estação não é válido.").arg(config.CECODEMP));
            return false;
        }
    }
    carregarConfiguracao();
    return true;
}

void FormToolSession::carregarConfiguracao()
{
    // The windows read the company's configuration (settlement codes, the
    // product-code kind, the company's state) from the process-wide record,
    // as under the module; a company that names no configuration row keeps
    // an unloaded record, and its windows refuse what needs it with the
    // configurator's own messages.
    ConfiguracaoEmpresa& config = configuracaoEmpresa();
    const QString empresa = config.CECODEMP.trimmed();
    if (empresa.isEmpty())
        return;
    try {
        registries::ConfiguratorService::carregarConfiguracao(config, empresa);
    } catch (const std::exception& e) {
        MessageService::error(config.caption, QString::fromUtf8(e.what()));
    }
    config.CECODEMP = empresa;
}

bool& FormToolSession::perguntarEmpresa()
{
    static bool perguntar = true;
    return perguntar;
}

QString FormToolSession::empresaDaEstacao()
{
    // The workstation's company, as the suite's modules keep it; asked for
    // once when there is none, and kept for the next start.
    QString codigo = configuracaoGlobal().codigo.trimmed();
    if (!codigo.isEmpty() || !perguntarEmpresa())
        return codigo;
    QString nome, cnpj;
    if (!ui::TFgaRetornaEmpresa::Selecionar(codigo, nome, cnpj) || codigo.trimmed().isEmpty())
        return {};
    Registry registry;
    if (registry.openKey(regkey::globalEmpresa, true))
        registry.writeString(QStringLiteral("Codigo"), codigo);
    configuracaoGlobal().codigo = codigo;
    return codigo;
}

QWidget* FormToolSession::abrir(const QString& nome)
{
    registrarFormularios();
    // A window always meets the configuration of the company it works in.
    carregarConfiguracao();
    // The form gets the logged user's rights on the menu item that governs
    // it (its own, or its governing window's), as the menu gives them.
    QWidget* form = ui::RegisterForms::create(
        nome, users::loggedUser().formRights(ui::RegisterForms::governingItem(nome)));
    if (form) {
        // The window under the tool's steps is not a window nobody answers,
        // even when it shows itself modal.
        form->setProperty("kvVisto", true);
        form->show();
    }
    return form;
}

}  // namespace kv::tools
