/*
 * Runs the service registry: services are rows of the product query, with their taxes, accounts
 * and ISS rates. The constructor creates both queries first, because the pages built in code bind
 * to them, and connects the base form at the end. The service's account and cost centre live
 * outside the data set as reduced codes in contaReduzida_ and centroReduzido_; the edits show
 * their looked-up form, and saving passes the reduced codes to ServiceRules. estadoMudou follows
 * the data set's state and reloads the ISS rates of the shown service whenever nothing is being
 * edited. Database work mostly runs inside db::runFromUi, whose result tells whether it succeeded.
 */
#include "registries/forms/TfrmCadServicos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/gui/ModalRunner.h"
#include "registries/IssRateRules.h"
#include "registries/NatureRules.h"
#include "registries/ServiceRules.h"
#include "registries/forms/CodeTableSearches.h"
#include "registries/forms/DecimalFieldBinder.h"
#include "registries/forms/OperationLinks.h"
#include "ui/CompanyScope.h"
#include "ui/TKvQuery.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/PesquisasContabeis.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmCadServicos.h"

#include "registries/forms/TFcaAlqIss.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

// One page of the accounting tab: its caption, in UTF-8, and the prefix of its columns. The prefix
// ISS gives ISSCRED, ISSDEB and ISSHIS.
struct PaginaConta {
    const char* titulo;
    const char* prefixo;
};

// The kinds of value of a service, each with a credit, a debit and a history.
const PaginaConta kPaginas[] = {
    {"Valor da operação", "VLROPER"},
    {"ISS", "ISS"},
    {"ISS Retido", "ISSRET"},
    {"INSS", "INSS"},
    {"IRRF", "IRRF"},
    {"PIS", "PIS"},
    {"CONFINS", "COFINS"},
};

// Builds an edit's object name from a column prefix and a suffix: COFINS with Cred gives
// dbedtCofinsCred. The prefix must not be empty, since its first letter is changed in place.
QString nomeComponente(const QString& prefixo, const char* sufixo)
{
    // VLROPERCRED -> dbedtVlrOperCred, as the handlers name the edits.
    QString p = prefixo.toLower();
    // Capitalising the first letter is enough for one-word prefixes. VLROPER and ISSRET have a
    // capital inside the name as well and are replaced below.
    p[0] = p[0].toUpper();
    if (prefixo == QLatin1String("VLROPER"))
        p = QStringLiteral("VlrOper");
    else if (prefixo == QLatin1String("ISSRET"))
        p = QStringLiteral("IssRet");
    return QStringLiteral("dbedt") + p + QString::fromLatin1(sufixo);
}

}  // namespace

// Sets up the generated page, adds the accounting and rates pages, and opens the form empty. The
// order matters: queries before binders, company settings before the first estadoMudou.
TfrmCadServicos::TfrmCadServicos(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadServicos"), parent),
      ui_(std::make_unique<Ui::TfrmCadServicosPagina>())
{
    pesquisaPlano = [] { return ui::PesquisarPlanoContas(QStringLiteral("Pl_Cta")); };
    pesquisaCentroCusto = [] { return ui::PesquisarCentroCustoContabil(QStringLiteral("Cc_Cus")); };
    // empresa_ is read when the search runs, not when the lambda is made, so it does not matter
    // that the company is set further down.
    pesquisaServico = [this] {
        QString codigo, registro;
        ui::PesquisaProduto(QString(), codigo, QStringLiteral("S"), empresa_, QString(), registro);
        return registro;
    };
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QString::fromUtf8("Serviços"));
    PaCoPadrao->setTabText(0, QStringLiteral("Dados Cadastrais"));
    empresa_ = ServiceRules::empresaProdutos();

    // Both queries must exist before any binder, link or page is made, because these take the
    // pointers at once.
    QuProdutos = ServiceRules::criarQuProdutos(this);
    QuAlqISS = IssRateRules::criarQuAlqISS(this);

    // Short codes and rates keep their width; descriptions take the rest.
    for (auto [edit, largura] :
         {std::pair{ui_->DBEdCodigo, 80}, std::pair{ui_->DBEdDigito, 40},
          std::pair{ui_->DBEdDataCadastro, 100}, std::pair{ui_->DBEdChave01, 130},
          std::pair{ui_->DBEdChave02, 130}, std::pair{ui_->DBEdChave03, 130}, std::pair{ui_->MaCodigo, 80},
          std::pair{ui_->EdDe_Registro, 80}, std::pair{ui_->DBEdCodServico, 100},
          std::pair{ui_->DBEdVlrVenda, 130}, std::pair{ui_->DBEdAlqIss, 80}, std::pair{ui_->DBEdAlqInss, 80},
          std::pair{ui_->DBEdAlqIrrf, 80}, std::pair{ui_->DBEdAlqPis, 80}, std::pair{ui_->DBEdAlqCofins, 80},
          std::pair{ui_->dbedtContaContabil, 130}, std::pair{ui_->dbedtCentroCusto, 130}})
        edit->setFixedWidth(largura);
    for (QHBoxLayout* l : {ui_->layReceita, ui_->layDepartamento, ui_->layContaContabil, ui_->layCentroCusto})
        l->setStretch(2, 1);
    // Up to six digits. Empty text is accepted too, so the user can leave the edit and
    // DBEDCodPedExit decides what to do with it.
    auto* digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), this);
    ui_->DBEdCodigo->setValidator(digitos);
    for (QLineEdit* e : {ui_->DBEdChave01, ui_->DBEdChave02, ui_->DBEdChave03})
        ui::setUpperCase(e);
    ui_->MaCodigo->setInputMask(QStringLiteral("999.999;_"));
    ui_->DBEdDataCadastro->setInputMask(QStringLiteral("99/99/9999;_"));
    auto ligar = [this](const char* campo, QLineEdit* w) {
        new db::FieldBinder(QuProdutos, QString::fromLatin1(campo), w);
    };
    ligar("PR_CODIGO", ui_->DBEdCodigo);
    ligar("PR_DIGITO", ui_->DBEdDigito);
    ligar("PR_DTACADASTRO", ui_->DBEdDataCadastro);
    ligar("PR_DESCRICAO", ui_->DBEdDescricao);
    ligar("PR_COMPL_DESCR", ui_->DBEdComplemento);
    ligar("PR_CHAVE01", ui_->DBEdChave01);
    ligar("PR_CHAVE02", ui_->DBEdChave02);
    ligar("PR_CHAVE03", ui_->DBEdChave03);
    ligar("PR_CODSERVICO", ui_->DBEdCodServico);
    new db::FieldBinder(QuProdutos, QStringLiteral("PR_IMPCOMPDESC"), ui_->DBChImprime);
    new db::FieldBinder(QuProdutos, QStringLiteral("PR_ISSRETIDOFONTE"), ui_->DBChIssRetido);
    new db::FieldBinder(QuProdutos, QStringLiteral("PR_INSSRETIDOFONTE"), ui_->DBChInssRetido);
    new db::FieldBinder(QuProdutos, QStringLiteral("PR_IRRFRETIDOFONTE"), ui_->DBChIrrfRetido);
    new db::FieldBinder(QuProdutos, QStringLiteral("PR_PISRETIDOFONTE"), ui_->DBChPisRetido);
    new db::FieldBinder(QuProdutos, QStringLiteral("PR_COFINSRETIDOFONTE"), ui_->DBChCofinsRetido);
    new DecimalFieldBinder(QuProdutos, QStringLiteral("PR_ALQISS"), ui_->DBEdAlqIss);
    new DecimalFieldBinder(QuProdutos, QStringLiteral("PR_ALQINSS"), ui_->DBEdAlqInss);
    new DecimalFieldBinder(QuProdutos, QStringLiteral("PR_ALQIRRF"), ui_->DBEdAlqIrrf);
    new DecimalFieldBinder(QuProdutos, QStringLiteral("PR_ALQPISPASEP"), ui_->DBEdAlqPis);
    new DecimalFieldBinder(QuProdutos, QStringLiteral("PR_ALQCOFINS"), ui_->DBEdAlqCofins);
    new DecimalFieldBinder(QuProdutos, QStringLiteral("PR_VLRVENDA"), ui_->DBEdVlrVenda, 2, true);
    // The situation: 'A' "Ativo", 'I' "Inativo".
    for (auto [radio, valor] : {std::pair{ui_->RbAtivo, "A"}, std::pair{ui_->RbInativo, "I"}})
        connect(radio, &QRadioButton::clicked, this, [this, v = QString::fromLatin1(valor)] {
            // The handler hangs on clicked, which setChecked does not emit, so showing a record's
            // situation never writes it back to the record.
            db::runFromUi([&] {
                if (QuProdutos->isEditing())
                    QuProdutos->setValue(QStringLiteral("PR_SITUACAO"), v);
            });
        });

    links_ = std::make_unique<OperationLinks>(QuProdutos, this);
    receita_ =
        links_->adicionar(QStringLiteral("RE_REGISTRO"), ui_->MaCodigo, ui_->LbReceita, ui_->SpDespesas,
                          operacoes::receita(), QStringLiteral("Receitas"), QStringLiteral("frmCadReceitas"));
    // The mask puts a dot in the revenue code, so the typed text is converted before it is looked
    // up.
    receita_->normalizar = [](const QString& t) { return LinkLookup::codigoDuplo(t); };
    departamento_ = links_->adicionar(
        QStringLiteral("DE_REGISTRO"), ui_->EdDe_Registro, ui_->LbDepartamento, ui_->spbCentroCusto,
        operacoes::centroCusto(), QStringLiteral("Centro de Custos"), QStringLiteral("frmCadDepartamentos"));
    for (RegistryLink* l : links_->links())
        registrarPesquisaF2(l->edit(), [l] { l->pesquisar(); });

    connect(ui_->DBEdCodigo, &QLineEdit::editingFinished, this, &TfrmCadServicos::DBEDCodPedExit);
    // textEdited fires for typing and not for setText. The reduced code therefore follows the
    // user, while the longer text written by mostrarContaServico leaves it unchanged. The cost
    // centre below works the same way.
    connect(ui_->dbedtContaContabil, &QLineEdit::textEdited, this,
            [this](const QString& t) { contaReduzida_ = t; });
    connect(ui_->dbedtCentroCusto, &QLineEdit::textEdited, this,
            [this](const QString& t) { centroReduzido_ = t; });
    connect(ui_->dbedtContaContabil, &QLineEdit::editingFinished, this,
            &TfrmCadServicos::dbedtContaContabilExit);
    connect(ui_->dbedtCentroCusto, &QLineEdit::editingFinished, this, &TfrmCadServicos::dbedtCentroCustoExit);
    connect(ui_->btnContaContabil, &QToolButton::clicked, this, &TfrmCadServicos::btnContaContabilClick);
    connect(ui_->btnCentroCusto, &QToolButton::clicked, this, &TfrmCadServicos::btnCentroCustoClick);
    registrarPesquisaF2(ui_->dbedtContaContabil, [this] { btnContaContabilClick(); });
    registrarPesquisaF2(ui_->dbedtCentroCusto, [this] { btnCentroCustoClick(); });

    montarContabil();
    montarAliquotas();
    connect(PaCoPadrao, &QTabWidget::currentChanged, this, &TfrmCadServicos::PaCoPadraoChange);

    // Both settings are needed before abrirVazio and estadoMudou run: the first decides whether
    // the account and cost centre edits are enabled, the second is the grade that an account is
    // checked against.
    db::runFromUi([this] {
        contaPorServico_ = ServiceRules::contaPorServico(empresa_);
        grau_ = ServiceRules::grauAnalitico(empresa_);
    });
    // The company's purchase code type decides which column identifies a service. The same column
    // goes to the log and to the save.
    const ServiceRules::ColunaCodigo coluna =
        ServiceRules::colunaCodigo(configuracaoEmpresa().tipoCodigoCompras);
    colunaCodigo_ = coluna.coluna;
    legendaCodigo_ = coluna.legenda;

    ui::RegistryStateRules::Policy politica;
    politica.incluir = politica.editar = politica.excluir = politica.localizar =
        ui::RegistryStateRules::Gate::Always;
    setPolitica(politica);
    setEmpresaRegistro(empresa_);
    setPrimeiroCampo(ui_->DBEdCodigo);
    setDataSet(QuProdutos);
    setVerLog(colunaCodigo_, legendaCodigo_, QStringLiteral("S"));
    // Connected after setDataSet, so the constructor ends with a direct call to estadoMudou to
    // apply the initial state.
    connect(QuProdutos, &db::DataSet::stateChanged, this, &TfrmCadServicos::estadoMudou);
    // The radio buttons have no field binder; this keeps them in step when the data changes
    // without a scroll.
    connect(QuProdutos, &db::DataSet::dataChanged, this, [this] {
        const QString s = QuProdutos->isOpen() && !QuProdutos->isEmpty()
                              ? QuProdutos->value(QStringLiteral("PR_SITUACAO")).toString()
                              : QString();
        ui_->RbAtivo->setChecked(s == QLatin1String("A"));
        ui_->RbInativo->setChecked(s == QLatin1String("I"));
    });
    resize(820, 600);
    abrirVazio();
    estadoMudou();
}

// Defined here, where the types held by the unique_ptr members are complete, as their deletion
// requires.
TfrmCadServicos::~TfrmCadServicos() = default;

// Makes one page for each entry of kPaginas, with a credit row, a debit row and a history. A new
// kind of value needs just a new entry there, provided the query has its three columns.
void TfrmCadServicos::montarContabil()
{
    TaShContabil = new QWidget(PaCoPadrao);
    TaShContabil->setObjectName(QStringLiteral("TaShContabil"));
    PaCoPadrao->addTab(TaShContabil, QString::fromUtf8("Integração Contábil"));
    auto* v = new QVBoxLayout(TaShContabil);
    auto* paginas = new QTabWidget(TaShContabil);
    paginas->setObjectName(QStringLiteral("PcContas"));
    v->addWidget(paginas, 1);
    for (const PaginaConta& p : kPaginas) {
        const QString prefixo = QString::fromLatin1(p.prefixo);
        auto* pagina = new QWidget(paginas);
        pagina->setObjectName(QStringLiteral("TaSh") + prefixo);
        auto* f = new QFormLayout(pagina);
        for (const auto& [sufixo, legenda] : {std::pair{"Cred", "Crédito"}, std::pair{"Deb", "Débito"}}) {
            // The column name also serves as the key of contas_: ISS with Cred gives ISSCRED.
            const QString coluna = prefixo + QString::fromLatin1(sufixo).toUpper();
            auto* e = new QLineEdit(pagina);
            e->setObjectName(nomeComponente(prefixo, sufixo));
            e->setMaxLength(15);
            auto* b = new QToolButton(pagina);
            // mid(5) drops the leading dbedt, so dbedtIssCred gives btnIssCred for the button and
            // LbIssCred for the label.
            b->setObjectName(QStringLiteral("btn") + nomeComponente(prefixo, sufixo).mid(5));
            b->setText(QStringLiteral("..."));
            auto* l = new QLabel(pagina);
            l->setObjectName(QStringLiteral("Lb") + nomeComponente(prefixo, sufixo).mid(5));
            auto* linha = new QHBoxLayout;
            linha->addWidget(e);
            linha->addWidget(b);
            linha->addWidget(l, 1);
            f->addRow(QString::fromUtf8(legenda), linha);
            new db::FieldBinder(QuProdutos, coluna, e);
            // The handlers below capture the column and find their widgets through this map, so
            // the entry must be there before a signal arrives.
            contas_.insert(coluna, {e, l});
            connect(e, &QLineEdit::editingFinished, this, [this, coluna] {
                // Leaving the edit for the cancel button must not start a lookup or change a
                // record that is about to be dropped. Outside an edit there is nothing to
                // complete.
                if (QuProdutos->isEditing() && !ui::IgnorarValidacao(contas_.value(coluna).edit) &&
                    QApplication::focusWidget() != BtnCancelar)
                    db::runFromUi([&] {
                        // A company without accounting integration keeps the account exactly as
                        // typed.
                        if (NatureRules::integraContabilidade(configuracaoEmpresa().CECODEMP))
                            completarConta(coluna);
                    });
            });
            // The credit of the operation value shows its description while the user types, at the
            // cost of a lookup for every keystroke. The other labels wait until the account is
            // completed or the page is opened.
            if (coluna == QLatin1String("VLROPERCRED"))
                connect(e, &QLineEdit::textEdited, this, [this, l](const QString& t) {
                    db::runFromUi([&] { l->setText(NatureRules::descricaoConta(t)); });
                });
            connect(b, &QToolButton::clicked, this, [this, coluna] { pesquisarConta(coluna); });
            registrarPesquisaF2(e, [this, coluna] { pesquisarConta(coluna); });
        }
        auto* historico = new QLineEdit(pagina);
        historico->setObjectName(nomeComponente(prefixo, "His"));
        historico->setMaxLength(40);
        f->addRow(QString::fromUtf8("Histórico"), historico);
        new db::FieldBinder(QuProdutos, prefixo + QStringLiteral("HIS"), historico);
        // A history has no label, so code that walks contas_ must test rotulo before using it.
        contas_.insert(prefixo + QStringLiteral("HIS"), {historico, nullptr});
        paginas->addTab(pagina, QString::fromUtf8(p.titulo));
    }
}

// Adds the page with the ISS rates. The grid is read-only; rates are changed in the dialog that
// BitBtn1 opens.
void TfrmCadServicos::montarAliquotas()
{
    TaShAliquotas = new QWidget(PaCoPadrao);
    TaShAliquotas->setObjectName(QStringLiteral("TaShAliquotas"));
    PaCoPadrao->addTab(TaShAliquotas, QString::fromUtf8("Alíquotas ISS"));
    auto* v = new QVBoxLayout(TaShAliquotas);
    DBGridAliquotas = new QTableView(TaShAliquotas);
    DBGridAliquotas->setObjectName(QStringLiteral("DBGridAliquotas"));
    DBGridAliquotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid is the model's parent, so the model is destroyed along with it.
    auto* modelo = new db::DataSetModel(QuAlqISS, DBGridAliquotas);
    DBGridAliquotas->setModel(modelo);
    TFcaAlqIss::configurarGrade(*DBGridAliquotas);
    v->addWidget(DBGridAliquotas, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    BitBtn1 = new QPushButton(QString::fromUtf8("Alíquotas..."), TaShAliquotas);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    rodape->addWidget(BitBtn1);
    v->addLayout(rodape);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmCadServicos::BitBtn1Click);
    // The ISS rates belong to a stored service: their page works while browsing.
    adicionarPaginaConsulta(TaShAliquotas);
}

// Adjusts the widgets to the data set's state. It runs on state changes and is also called
// directly after loading a record and after the rates dialog, so it must bear being repeated in
// the same state.
void TfrmCadServicos::estadoMudou()
{
    const bool editando = QuProdutos->isEditing();
    if (QuProdutos->state() == db::DataSet::State::Edit) {
        ui_->DBEdCodigo->setEnabled(false);  // the code of a stored service stays
        ui_->DBEdDescricao->setFocus();
    } else if (QuProdutos->state() == db::DataSet::State::Insert)
        ui_->DBEdCodigo->setEnabled(true);
    // Rates hang on the service's register number, so the button needs a stored record that is not
    // being edited. A new service has to be saved first.
    const bool temChave = QuProdutos->isOpen() && !QuProdutos->isEmpty() && !editando &&
                          QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt() > 0;
    BitBtn1->setEnabled(temChave);
    // These depend on the company setting alone, not on the state of the record.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->lbContaContabil, ui_->dbedtContaContabil, ui_->btnContaContabil, ui_->LbContaContabil,
             ui_->lbCentroCusto, ui_->dbedtCentroCusto, ui_->btnCentroCusto, ui_->LbCentroCusto})
        w->setEnabled(contaPorServico_);
    // During an edit the grid keeps the rates it has. Otherwise the query is closed and reopened,
    // since the new parameter takes effect on opening; 0 is passed when no service is shown.
    if (!editando) {
        const int servico = QuProdutos->isOpen() && !QuProdutos->isEmpty()
                                ? QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt()
                                : 0;
        db::runFromUi([&] {
            QuAlqISS->close();
            QuAlqISS->setParam(QStringLiteral("Servico"), servico);
            QuAlqISS->open();
        });
    }
}

// Loads a service and then the parts that the binders do not cover. The reduced codes can be read
// only after the base call, because before it the data set still holds the previous record.
void TfrmCadServicos::LocalizarRegistro(const QVariant& chave)
{
    links_->limpar();
    TKvRegistryForm::LocalizarRegistro(chave);
    const bool temRegistro = !QuProdutos->isEmpty();
    contaReduzida_ =
        temRegistro ? QuProdutos->value(QStringLiteral("CTACONTABIL")).toString().trimmed() : QString();
    centroReduzido_ =
        temRegistro ? QuProdutos->value(QStringLiteral("CENTROCUSTO")).toString().trimmed() : QString();
    // Cleared even when the company does not keep accounts per service, so nothing from the
    // previous service stays visible.
    ui_->dbedtContaContabil->clear();
    ui_->LbContaContabil->clear();
    ui_->dbedtCentroCusto->clear();
    ui_->LbCentroCusto->clear();
    if (contaPorServico_) {
        mostrarContaServico();
        mostrarCentroCusto();
    }
    // Moving from one record to another can leave the state as it was, with no signal. This call
    // brings the rates of the newly loaded service.
    estadoMudou();
}

void TfrmCadServicos::atualizarRotulos()
{
    // While editing, the link edits hold what the user typed, and redrawing them from the record
    // would lose it.
    if (!QuProdutos->isEditing())
        links_->mostrar();
    const QString s = QuProdutos->isOpen() && !QuProdutos->isEmpty()
                          ? QuProdutos->value(QStringLiteral("PR_SITUACAO")).toString()
                          : QString();
    ui_->RbAtivo->setChecked(s == QLatin1String("A"));
    ui_->RbInativo->setChecked(s == QLatin1String("I"));
}

QVariant TfrmCadServicos::proporChave()
{
    // No key is proposed through the base, because novoRegistro takes the next code from
    // ServiceRules itself.
    return {};
}

// Fills a new service with the next code and empties everything held outside the data set. If the
// reduced codes were left, the account and cost centre of the previous service would be handed to
// the save of this one.
void TfrmCadServicos::novoRegistro()
{
    ServiceRules::novoServico(*QuProdutos, ServiceRules::proximoCodigo(empresa_));
    links_->limpar();
    contaReduzida_.clear();
    centroReduzido_.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->dbedtContaContabil, ui_->dbedtCentroCusto})
        static_cast<QLineEdit*>(w)->clear();
    ui_->LbContaContabil->clear();
    ui_->LbCentroCusto->clear();
    ui_->DBEdCodigo->setEnabled(true);
    ui_->DBEdCodigo->setFocus();
}

// Checks the typed code and stores it together with its check digit. An invalid code empties the
// column, and the focus returns to the edit.
void TfrmCadServicos::DBEDCodPedExit()
{
    if (!QuProdutos->isEditing() || ui::IgnorarValidacao(ui_->DBEdCodigo))
        return;
    const auto codigo = ServiceRules::codigoDigitado(ui_->DBEdCodigo->text());
    db::runFromUi([&] {
        if (!codigo) {
            QuProdutos->setValue(QStringLiteral("PR_CODIGO"), QString());
            MessageService::warning(legenda(), QString::fromUtf8("Código inválido."));
            ui_->DBEdCodigo->setFocus();
            return;
        }
        QuProdutos->setValue(QStringLiteral("PR_CODIGO"), *codigo);
        // The digit is computed from the code just stored, so both must be written together
        // wherever the code changes.
        QuProdutos->setValue(QStringLiteral("PR_DIGITO"), CalcularDigito(*codigo));
    });
}

// Prepares the record for saving and tells whether that worked.
bool TfrmCadServicos::validar()
{
    // Saving may start while the cursor is still in the code edit, so its exit check is run here
    // to get the code and digit into the record.
    if (QuProdutos->state() == db::DataSet::State::Insert)
        DBEDCodPedExit();
    bool ok = false;
    db::runFromUi([&] {
        ServiceRules::Gravacao g{empresa_, contaPorServico_, contaReduzida_, centroReduzido_, colunaCodigo_};
        ServiceRules::prepararGravacao(*QuProdutos, g);
        // Reached only if prepararGravacao did not throw; otherwise ok stays false and the save is
        // refused.
        ok = true;
    });
    return ok;
}

// Tells whether the code can be used for a new service. A query that fails counts as not free, so
// an unchecked code is not accepted.
bool TfrmCadServicos::chaveLivre()
{
    const QString codigo = ui_->DBEdCodigo->text().trimmed();
    bool existe = false;
    if (!db::runFromUi([&] { existe = ServiceRules::codigoExiste(empresa_, codigo); }))
        return false;
    if (!existe)
        return true;
    MessageService::warning(legenda(), QString::fromUtf8("Código já cadastrado."));
    db::runFromUi([&] {
        // A taken code is replaced by another proposal, but the answer is still false: the user
        // sees the new code and has to save again.
        QuProdutos->setValue(QStringLiteral("PR_CODIGO"), ServiceRules::proximoCodigoAposDuplicado());
    });
    ui_->DBEdCodigo->setFocus();
    return false;
}

void TfrmCadServicos::antesDoPost(db::Transaction& t)
{
    // Built anew from the members, with the same values that validar passes, so a field added to
    // Gravacao has to be filled in both places.
    ServiceRules::Gravacao g{empresa_, contaPorServico_, contaReduzida_, centroReduzido_, colunaCodigo_};
    ServiceRules::antesDoPost(*QuProdutos, t, g);
}

QVariant TfrmCadServicos::pesquisar()
{
    const QString registro = pesquisaServico ? pesquisaServico() : QString();
    bool ok = false;
    const int chave = registro.trimmed().toInt(&ok);
    // A cancelled search gives an empty text, which does not convert and returns 0; a result of 42
    // returns the key 42.
    return ok ? chave : 0;
}

// Replaces the typed account by the completed one in the column, the edit and the label. Callers
// must make sure that the data set is editing, because the column is written without a check.
void TfrmCadServicos::completarConta(const QString& coluna)
{
    const ContaEdit c = contas_.value(coluna);
    // A column that is not in the map yields an entry without an edit.
    if (!c.edit)
        return;
    const ServiceRules::Conta conta = ServiceRules::completarConta(c.edit->text());
    QuProdutos->setValue(coluna, conta.conta);
    c.edit->setText(conta.conta);
    if (c.rotulo)
        c.rotulo->setText(conta.descricao);
}

// Runs the chart search for one account column. A cancelled search leaves the account alone, and a
// chosen one takes the same path as a typed one, through completarConta.
void TfrmCadServicos::pesquisarConta(const QString& coluna)
{
    if (!QuProdutos->isEditing() || !pesquisaPlano)
        return;
    const QString escolhida = pesquisaPlano();
    if (escolhida.trimmed().isEmpty())
        return;
    contas_.value(coluna).edit->setText(escolhida.trimmed());
    db::runFromUi([&] { completarConta(coluna); });
}

// Looks up the account descriptions when the accounting page is opened, so records viewed on the
// other pages do not pay for these queries.
void TfrmCadServicos::PaCoPadraoChange()
{
    if (PaCoPadrao->currentWidget() != TaShContabil)
        return;
    db::runFromUi([this] {
        // The lookup takes the last five characters: 1110100123 is searched as 00123, and a
        // shorter text is used whole. History entries have no label and are skipped.
        for (auto it = contas_.cbegin(); it != contas_.cend(); ++it)
            if (it->rotulo && it->edit)
                it->rotulo->setText(NatureRules::descricaoConta(it->edit->text().trimmed().right(5)));
    });
}

// Shows the account behind contaReduzida_. The edit and label are cleared first, so they stay
// empty when there is no code or the lookup fails.
void TfrmCadServicos::mostrarContaServico()
{
    ui_->dbedtContaContabil->clear();
    ui_->LbContaContabil->clear();
    if (contaReduzida_.trimmed().isEmpty())
        return;
    db::runFromUi([this] {
        const ServiceRules::Vinculo v = ServiceRules::contaServico(contaReduzida_.trimmed(), grau_);
        // An account of another grade than grau_ is not shown: the user is warned and sent back to
        // the edit.
        if (v.resultado == ServiceRules::Vinculo::Resultado::GrauErrado) {
            MessageService::warning(legenda(), ServiceRules::avisoGrauConta(grau_));
            ui_->dbedtContaContabil->setFocus();
            return;
        }
        ui_->dbedtContaContabil->setText(v.texto);
        ui_->LbContaContabil->setText(v.descricao);
    });
}

// Does for centroReduzido_ what mostrarContaServico does for the account, with a grade warning of
// its own.
void TfrmCadServicos::mostrarCentroCusto()
{
    ui_->dbedtCentroCusto->clear();
    ui_->LbCentroCusto->clear();
    if (centroReduzido_.trimmed().isEmpty())
        return;
    db::runFromUi([this] {
        const ServiceRules::Vinculo v = ServiceRules::centroCustoServico(centroReduzido_.trimmed());
        if (v.resultado == ServiceRules::Vinculo::Resultado::GrauErrado) {
            MessageService::warning(legenda(), ServiceRules::avisoGrauCentroCusto());
            ui_->dbedtCentroCusto->setFocus();
            return;
        }
        ui_->dbedtCentroCusto->setText(v.texto);
        ui_->LbCentroCusto->setText(v.descricao);
    });
}

void TfrmCadServicos::dbedtContaContabilExit()
{
    if (!contaPorServico_ || ui::IgnorarValidacao(ui_->dbedtContaContabil))
        return;
    const QString t = ui_->dbedtContaContabil->text().trimmed();
    // The edit may hold a full account, either typed or shown earlier, and its last five
    // characters are the reduced code: 1110100123 gives 00123. A shorter entry was already taken
    // over while it was typed.
    if (t.size() > 5 && t.right(5) != contaReduzida_)
        contaReduzida_ = t.right(5);
    mostrarContaServico();
}

void TfrmCadServicos::dbedtCentroCustoExit()
{
    if (!contaPorServico_ || ui::IgnorarValidacao(ui_->dbedtCentroCusto))
        return;
    const QString t = ui_->dbedtCentroCusto->text().trimmed();
    // The reduced code of a cost centre has four characters, so 01020034 gives 0034.
    if (t.size() > 4 && t.right(4) != centroReduzido_)
        centroReduzido_ = t.right(4);
    mostrarCentroCusto();
}

void TfrmCadServicos::btnContaContabilClick()
{
    if (!contaPorServico_ || !pesquisaPlano)
        return;
    const QString escolhida = pesquisaPlano().trimmed();
    if (escolhida.isEmpty())
        return;
    // Set directly, because the text that mostrarContaServico puts in the edit emits no
    // textEdited.
    contaReduzida_ = escolhida;
    mostrarContaServico();
}

void TfrmCadServicos::btnCentroCustoClick()
{
    if (!contaPorServico_ || !pesquisaCentroCusto)
        return;
    const QString escolhido = pesquisaCentroCusto().trimmed();
    // A cancelled search keeps the cost centre that was there.
    if (escolhido.isEmpty())
        return;
    centroReduzido_ = escolhido;
    mostrarCentroCusto();
}

// Opens the rates form of the current service inside a modal dialog. Nothing happens without a
// stored service, as the rates need its register number.
void TfrmCadServicos::BitBtn1Click()
{
    const int servico = QuProdutos->isOpen() && !QuProdutos->isEmpty()
                            ? QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt()
                            : 0;
    if (servico <= 0)
        return;
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("DlgAlqIss"));
    auto* layout = new QVBoxLayout(&dialogo);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* taxas = new TFcaAlqIss(&dialogo);
    // As a plain widget the form sits in the dialog's layout instead of opening a window of its
    // own.
    taxas->setWindowFlags(Qt::Widget);
    // The dialog is the parent and destroys the form at the end of this method. Deleting it on
    // close as well would remove it while the dialog is still in use.
    taxas->setAttribute(Qt::WA_DeleteOnClose, false);
    taxas->setServico(servico);
    layout->addWidget(taxas);
    dialogo.setWindowTitle(taxas->windowTitle());
    dialogo.resize(taxas->size());
    // The form's exit button has to end the dialog, since closing the embedded form by itself
    // would leave an empty dialog open. The button is found by its object name, which must stay
    // BtnSair.
    connect(taxas->findChild<QPushButton*>(QStringLiteral("BtnSair")), &QPushButton::clicked, &dialogo,
            &QDialog::accept);
    ModalRunner::exec(dialogo);
    // Reopens the rates query, so that the grid shows what was changed in the dialog.
    estadoMudou();
}

}  // namespace kv::registries
