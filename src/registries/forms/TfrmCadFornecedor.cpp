/*
 * Maintains suppliers together with their contacts, notes, products and bank accounts. The state
 * of QuFornecedores steers the form: aplicarEstado enables controls by it, and atualizarRotulos
 * reloads everything that has no field binder, except during an edit. On a save, validar copies
 * those controls into the data set, antesDoPost stores contacts, notes and products and obtains a
 * new supplier's key, and aposGravar then applies the bank accounts. aceito_ and tipoAceito_
 * remember the last document accepted, so validar need not ask again about the same one. Deleting
 * takes its own path in ExcluirClick, which first looks for records that depend on the supplier.
 */
#include "registries/forms/TfrmCadFornecedor.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Statement.h"
#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/TelephoneMasks.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/forms/FieldBinder.h"
#include "platform/gui/ModalRunner.h"
#include "registries/BoundStatement.h"
#include "registries/ClientContacts.h"
#include "registries/ClientRules.h"
#include "registries/LinkLookup.h"
#include "registries/PartyDocumentChecks.h"
#include "registries/RegistryQueries.h"
#include "registries/SupplierRules.h"
#include "registries/SupplierSaveService.h"
#include "registries/forms/MessageCaptions.h"
#include "registries/forms/OperationLinks.h"
#include "registries/forms/PartyAccountEdits.h"
#include "registries/forms/PartyFormWiring.h"
#include "registries/forms/PartyMainAddressEdits.h"
#include "registries/forms/RegistryLink.h"
#include "registries/forms/TFProFor.h"
#include "registries/forms/TFrmTrocaFornecedorTitulos.h"
#include "registries/forms/TfrmFornContas.h"
#include "ui/ExitCheckScope.h"
#include "ui/RegistryRecord.h"
#include "ui/SearchPresets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmCadFornecedor.h"
#include "ui_TfrmCadFornecedorBancos.h"
#include "ui_TfrmCadFornecedorOutras.h"
#include "ui_TfrmCadFornecedorProdutos.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace kv::registries {

namespace {

// The bar must already have a layout, since the button is added to it; the constructor therefore
// gives pfContatos and pfProFor theirs before the first call. The bar is the button's parent and
// deletes it.
QToolButton* botao(QWidget* barra, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    barra->layout()->addWidget(b);
    return b;
}

// Sets the column count before the labels, because labels beyond the existing columns would be
// dropped. Whole rows are selected, as the edit and delete buttons work on the current row.
void cabecalhos(QTableWidget* grade, const QStringList& titulos)
{
    grade->setColumnCount(int(titulos.size()));
    grade->setHorizontalHeaderLabels(titulos);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->horizontalHeader()->setStretchLastSection(true);
}

// A null value gives an empty text, and so does an invalid date, so a blank date cell never shows
// a made-up day.
QString textoData(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The contact's birth date cell keeps its last accepted text here.
constexpr int kDataAceita = Qt::UserRole + 1;

// Removes parentheses and hyphens, then outer blanks: "(11)2345-6789" becomes "1123456789". A
// blank between digits stays. The expression is static so that it is compiled once.
QString semMascaraTelefone(QString telefone)
{
    static const QRegularExpression literais(QStringLiteral("[()\\-]"));
    return telefone.remove(literais).trimmed();
}

// A contact's phone as its mask by length shows it; as typed when no mask fits.
QString telefoneComMascara(const QString& telefone)
{
    const QString mascarado = FormatarTelefoneMascara(telefone, false);
    return mascarado.isEmpty() ? telefone : mascarado;
}

// Describes a lookup by visible code that yields a key and a description. No company filter is set
// here; a caller that needs one adds it afterwards, as the constructor does for buyers.
LinkTable tabelaLink(const char* tabela, const char* codigo, const char* chave, const char* descricao,
                     bool numerico)
{
    LinkTable t;
    t.tabela = QString::fromLatin1(tabela);
    t.campoCodigo = QString::fromLatin1(codigo);
    t.campoChave = QString::fromLatin1(chave);
    t.campoDescricao = QString::fromLatin1(descricao);
    t.codigoNumerico = numerico;
    return t;
}

// The first name plus S or N is the object name of a radio button, as in rgDescontarINSSS and
// rgDescontarINSSN; the second is the column that stores "S" or "N". novoRegistro, validar and
// atualizarRotulos all walk this table, so a new pair needs only a new row and two buttons named
// this way.
const char* const kRadios[][2] = {{"rgDescontarINSS", "FO_DESCONTAR_INSS"},
                                  {"rgDescontarIRRF", "FO_DESCONTAR_IRRF"},
                                  {"rgDescontarISS", "FO_DESTACAR_ISS"},
                                  {"rgDescontarContSocial", "FO_DESCONTAR_CONTSOCIAL"}};

// Runs a database step and shows what it raised; false when it failed.
bool tentar(const QString& legenda, const std::function<void()>& passo)
{
    // The step runs at once, so callers may capture locals by reference. Whatever the step did
    // before it threw is not undone here.
    try {
        passo();
        return true;
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda, e.message());
    } catch (const std::exception& e) {
        MessageService::error(legenda, QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace

TfrmCadFornecedor::TfrmCadFornecedor(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadFornecedor"), parent),
      ui_(std::make_unique<Ui::TfrmCadFornecedorPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Fornecedores"));
    resize(860, 800);
    PaCoPadrao->setTabText(0, QStringLiteral("Fornecedores"));
    // The pages are added before ligarCampos runs, because that call is given TabSheet1 as well as
    // the main page to find edits in.
    outras_ = novaAba<Ui::TfrmCadFornecedorOutras>(PaCoPadrao, TabSheet1, "TabSheet1",
                                                   QString::fromUtf8("Outras Informações"));
    produtosUi_ = novaAba<Ui::TfrmCadFornecedorProdutos>(PaCoPadrao, tsProdutos, "tsProdutos",
                                                         QStringLiteral("Produtos"));
    bancosUi_ = novaAba<Ui::TfrmCadFornecedorBancos>(PaCoPadrao, TabSheet2, "TabSheet2",
                                                     QString::fromUtf8("Informações Bancárias"));
    tsObservacoes = new QWidget(PaCoPadrao);
    tsObservacoes->setObjectName(QStringLiteral("tsObservacoes"));
    // The notes have no field binder: atualizarRotulos fills this edit, novoRegistro clears it and
    // antesDoPost splits it into lines.
    MeObs = new QPlainTextEdit(tsObservacoes);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    (new QVBoxLayout(tsObservacoes))->addWidget(MeObs);
    PaCoPadrao->addTab(tsObservacoes, QString::fromUtf8("Observações"));

    // The order of the items matters, since SupplierRules receives the index and not the text.
    // Index 0 is the type novoRegistro selects along with FO_TIPO "J"; in the status list below,
    // index 0 likewise goes with "A".
    ui_->dbcbTipo->addItems(
        {QString::fromUtf8("Jurídica"), QString::fromUtf8("Física"), QStringLiteral("Outras")});
    ui_->dbSituacao->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    ui_->DBCoBoFO_EST->setEditable(true);
    ui_->DBCoBoFO_EST->addItems(siglasEstados());
    ui_->lbClienteCadastrado->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    ui_->lbClienteCadastrado->hide();
    for (QLineEdit* e : {ui_->DBEdFO_RAZAO, ui_->DBEdFO_FANTASIA, ui_->DBEdFO_PAIS})
        ui::setUpperCase(e);

    // Created before the binders, the links and the accounting and address helpers, which all
    // receive this data set.
    QuFornecedores = SupplierSaveService::criarQuFornecedores(this);
    // The document edit holds either document; the save writes it.
    ligarCampos(QuFornecedores, {TaShPadrao, TabSheet1}, SupplierSaveService::colunasFornecedor(),
                {{QStringLiteral("DBEdFO_NR_INSCR_PJ"), QStringLiteral("FO_NR_INSCR")}});
    // A punctuated CNPJ has 14 characters and 4 separators, 18 in all; a punctuated CPF needs only
    // 14, so one limit serves both.
    ui_->DBEdCNPJ->setMaxLength(18);
    ui_->DBEdFO_REDUZIDO->setMaxLength(5);

    // Contacts.
    auto* barraContatos = new QVBoxLayout(ui_->pfContatos);
    barraContatos->setContentsMargins(0, 0, 0, 0);
    pfContatosIncluir = botao(ui_->pfContatos, "pfContatosIncluir", QStringLiteral("Incluir"));
    auto* editarContato = botao(ui_->pfContatos, "pfContatosEditar", QStringLiteral("Editar"));
    pfContatosExcluir = botao(ui_->pfContatos, "pfContatosExcluir", QStringLiteral("Excluir"));
    barraContatos->addStretch();
    cabecalhos(ui_->gridContatos,
               {QStringLiteral("Nome"), QStringLiteral("Telefone"), QStringLiteral("Ramal"),
                QStringLiteral("e-mail"), QStringLiteral("Data Nascimento")});
    connect(pfContatosIncluir, &QToolButton::clicked, this, &TfrmCadFornecedor::pfContatosIncluirClick);
    // Editing happens in the cell itself. Outside an edit the whole bar is disabled by
    // aplicarEstado, so this button cannot be clicked then.
    connect(editarContato, &QToolButton::clicked, this, [this] {
        if (QTableWidgetItem* i = ui_->gridContatos->currentItem())
            ui_->gridContatos->editItem(i);
    });
    connect(pfContatosExcluir, &QToolButton::clicked, this, &TfrmCadFornecedor::pfContatosExcluirClick);
    // itemChanged is also emitted when code changes a cell, which is why mostrarContatos and the
    // slot itself block the grid's signals.
    connect(ui_->gridContatos, &QTableWidget::itemChanged, this, &TfrmCadFornecedor::gridContatosItemChanged);

    // Products.
    produtosUi_->pfProFor->setLayout(new QHBoxLayout);
    pfProForIncluir = botao(produtosUi_->pfProFor, "pfProForIncluir", QStringLiteral("Incluir"));
    pfProForEditar = botao(produtosUi_->pfProFor, "pfProForEditar", QStringLiteral("Editar"));
    pfProForExcluir = botao(produtosUi_->pfProFor, "pfProForExcluir", QStringLiteral("Excluir"));
    produtosUi_->pfProFor->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    connect(pfProForIncluir, &QToolButton::clicked, this, &TfrmCadFornecedor::pfProForBeforeButtonInsert);
    connect(pfProForEditar, &QToolButton::clicked, this, &TfrmCadFornecedor::pfProForBeforeButtonEdit);
    connect(pfProForExcluir, &QToolButton::clicked, this, &TfrmCadFornecedor::pfProForExcluirClick);
    // The cells are for display only: a product is changed in the TFProFor dialog, which works on
    // produtos_, and the grid is then drawn again from that list.
    produtosUi_->dbgProFor->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Bank accounts.
    cabecalhos(bancosUi_->DBGrid2,
               {QStringLiteral("Nome"), QStringLiteral("CNPJ"), QStringLiteral("Banco"),
                QStringLiteral("Conta"), QStringLiteral("Dig"), QString::fromUtf8("Agência"),
                QStringLiteral("Dig"), QStringLiteral("Tipo Conta")});
    bancosUi_->DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(bancosUi_->SpeedButton5, &QToolButton::clicked, this, &TfrmCadFornecedor::SpeedButton5Click);
    connect(bancosUi_->SpeedButton6, &QToolButton::clicked, this, &TfrmCadFornecedor::SpeedButton6Click);
    connect(bancosUi_->SpeedButton7, &QToolButton::clicked, this, &TfrmCadFornecedor::SpeedButton7Click);

    // Links of "Outras Informações".
    links_ = std::make_unique<OperationLinks>(QuFornecedores, this);
    // Buyers are the one link limited to a company, the current CECODEMP; the other lookups are
    // left without that filter.
    LinkTable compradores = tabelaLink("Compradores", "Co_Codigo", "Co_Registro", "Co_Descricao", true);
    compradores.campoEmpresa = QStringLiteral("CECODEMP");
    compradores.empresa = configuracaoEmpresa().CECODEMP;
    comMensagem(links_->adicionar(QStringLiteral("CO_REGISTRO"), outras_->MaCo_Registro, outras_->lbComprador,
                                  outras_->SpComprador, compradores, QStringLiteral("Compradores"),
                                  QStringLiteral("TfrmCadCompradores")),
                "Comprador inexistente.");
    comMensagem(links_->adicionar(QStringLiteral("TR_REGISTRO"), outras_->MaTr_Registro,
                                  outras_->lbTransportadora, outras_->SpTransportadora,
                                  tabelaLink("Transportadora", "Tr_Codigo", "Tr_Registro", "Tr_Nome", true),
                                  QStringLiteral("Transportadoras"), QStringLiteral("TfrmCadTransportadora")),
                "Transportadora inexistente.");
    comMensagem(links_->adicionar(QStringLiteral("FO_REGISTRO"), outras_->mkeCondPag, outras_->lbCondPag,
                                  outras_->SpCondPag,
                                  tabelaLink("FormaPagto", "Fo_Codigo", "Fo_Registro", "Fo_Descricao", true),
                                  QString::fromUtf8("Condição de Pagamento"),
                                  QStringLiteral("TfrmCadFormaPagto")),
                "Condição de Pagamento inexistente.");
    // For activities the visible code is also the key, hence At_Codigo twice, and the code is text
    // and not a number.
    comMensagem(links_->adicionar(QString(), outras_->DBEdAT_CODIGO, outras_->lbAtividade,
                                  outras_->SpAtividade,
                                  tabelaLink("Atividade", "At_Codigo", "At_Codigo", "At_Descricao", false),
                                  QStringLiteral("Atividades"), QStringLiteral("TfrmCadAtividade")),
                "Atividade inexistente.");
    RegistryLink* despesa =
        comMensagem(links_->adicionar(QStringLiteral("DS_REGISTRO"), outras_->mkeDespesa, outras_->lbDespesa,
                                      outras_->SpDespesa, operacoes::despesa(), QStringLiteral("Despesas"),
                                      QStringLiteral("TfrmCadDespesas")),
                    "Despesa inexistente.");
    // A text holding nothing but dots and blanks, as an untouched mask leaves it, counts as empty.
    // Any other text goes to codigoDuplo as typed, dots included.
    despesa->normalizar = [](const QString& t) {
        return QString(t).remove(QLatin1Char('.')).trimmed().isEmpty() ? QString()
                                                                       : LinkLookup::codigoDuplo(t);
    };
    // The lambda copies the pointer, so the link objects must live as long as the F2 registrations
    // that call them.
    for (RegistryLink* l : links_->links())
        registrarPesquisaF2(l->edit(), [l] { l->pesquisar(); });
    // The box belongs to the activity and not to the supplier: atualizarRotulos fills it from
    // ATIVIDADE, and the user cannot change it here.
    outras_->ckConcessionaria->setEnabled(false);

    // currentIndexChanged also follows changes made by code, but says nothing when the index stays
    // the same, so atualizarRotulos calls the slot directly as well.
    connect(ui_->dbcbTipo, &QComboBox::currentIndexChanged, this, &TfrmCadFornecedor::dbcbTipoChange);
    connect(ui_->DBEdCNPJ, &QLineEdit::editingFinished, this, &TfrmCadFornecedor::DBEdCNPJExit);
    connect(ui_->DBEdFO_REDUZIDO, &QLineEdit::editingFinished, this, &TfrmCadFornecedor::DBEdFO_REDUZIDOExit);
    connect(ui_->DBEdFO_RAZAO, &QLineEdit::editingFinished, this, &TfrmCadFornecedor::DBEdFO_RAZAOExit);
    connect(PaCoPadrao, &QTabWidget::currentChanged, this, &TfrmCadFornecedor::PaCoPadraoChange);
    // The base form's delete handler has to go first; with both connected, one click would run the
    // plain delete as well as ExcluirClick with its dependency checks.
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadFornecedor::ExcluirClick);

    // The one user option of this meaning: "Cadastra Conta Corrente de Fornecedor".
    try {
        QSqlQuery q = executarComValores(
            QStringLiteral("select US_CONTAFORNECEDOR from USUARIOS where US_REGISTRO = :U"),
            {{QStringLiteral("U"), users::loggedUser().id()}});
        // Only an "S" grants the right. A user without a row, another value or a failing query all
        // leave the account buttons disabled.
        permissaoContas_ = db::nextRow(q) && q.value(0).toString().trimmed() == QLatin1String("S");
    } catch (const std::exception&) {
        permissaoContas_ = false;
    }

    PartyAccountSetup contabil;
    contabil.parte = PartyAccounting::Parte::Fornecedor;
    contabil.colunaNome = QStringLiteral("FO_RAZAO");
    contabil.editContaCompleta = QStringLiteral("DBEdFO_CONTACOMPLETA");
    contabil.colunaGrupo = QStringLiteral("CO_GRUPOCONTABILFORNECEDOR");
    contabil.mensagemFiscal = QString::fromUtf8("Fornecedor não gravado na Escrita Fiscal");
    contabil.legenda = kKvMarlo;
    contabil.ambasSemContabilidade = false;
    contabil.subGrupoNoGrupo = true;
    contabil.contaSoNaInclusao = true;
    // Moving to these two buttons means giving up the edit, the same exception DBEdCNPJExit makes
    // for the document.
    contabil.semConferencia = {BtnCancelar, BtnSair};
    // The pointer is kept because saving needs it twice: antesDoPost calls capturar and aposGravar
    // calls the helper's own aposGravar.
    contaContabil_ = new PartyAccountEdits(*this, QuFornecedores, contabil);
    PartyAddressSetup endereco;
    endereco.prefixo = QStringLiteral("FO_");
    endereco.editEmail = QStringLiteral("DBEdFO_EMAIL");
    endereco.editSite = QStringLiteral("DBEdFO_URL");
    endereco.telefonesMascarados = {QStringLiteral("FO_TEL1"),    QStringLiteral("FO_TEL2"),
                                    QStringLiteral("FO_FAX"),     QStringLiteral("FO_TELRES1"),
                                    QStringLiteral("FO_TELRES2"), QStringLiteral("FO_TELRES3")};
    endereco.telefonesDigitados = {QStringLiteral("FO_TEL1"), QStringLiteral("FO_TEL2"),
                                   QStringLiteral("FO_FAX")};
    endereco.maoSoEmEmailValido = true;
    endereco.botaoMunicipio = QStringLiteral("SpCodMun");
    endereco.botaoPais = QStringLiteral("SpPais");
    new PartyMainAddressEdits(*this, QuFornecedores, BtnCancelar, endereco);

    setEmpresaRegistro(ui::empresaDoCadastro(configuracaoEmpresa().EM_FORNECEDORCOD));
    // No edit is tied to the key: CFCODIGO is generated and reaches a new record only in
    // antesDoPost.
    setChave(Chave::Gerada, nullptr, QStringLiteral("CFCODIGO"));
    setPrimeiroCampo(ui_->DBEdFO_DATACAD);
    setDataSet(QuFornecedores);
    // The log names a supplier by its reduced code, of any kind of change.
    setVerLog(QStringLiteral("FO_REDUZIDO"), QStringLiteral("Reduzido"));
    // The form's rights are its own, loaded by its name when it is shown.
    setDireitosProprios(true);
    connect(QuFornecedores, &db::DataSet::stateChanged, this, &TfrmCadFornecedor::aplicarEstado);
    // An accepted document holds for one edit of one record. Any change of state, and any scroll
    // in the next connection, sets the type to -1, which matches no item of the list and makes
    // validar check again.
    connect(QuFornecedores, &db::DataSet::stateChanged, this, [this] { tipoAceito_ = -1; });
    connect(QuFornecedores, &db::DataSet::scrolled, this, [this] { tipoAceito_ = -1; });
    abrirVazio();
    // Sets the starting state of tabs and buttons directly, without relying on a signal from the
    // opening above.
    aplicarEstado();
}

TfrmCadFornecedor::~TfrmCadFornecedor()
{
    // The base closes the query after this part of the form is gone.
    disconnect(QuFornecedores, nullptr, this, nullptr);
    // The disconnect comes first: closing may change the state or scroll, and the slots would then
    // touch widgets and members that are being destroyed.
    QuFornecedores->close();
}

// Replaces the right read in the constructor and applies it at once to the three account buttons.
void TfrmCadFornecedor::setPermissaoContas(bool permite)
{
    permissaoContas_ = permite;
    aplicarEstado();
}

// 0 stands for no supplier, whether the query is closed or empty; callers test for 0 before they
// use the key.
int TfrmCadFornecedor::chaveMostrada() const
{
    return QuFornecedores->isOpen() && !QuFornecedores->isEmpty()
               ? QuFornecedores->value(QStringLiteral("CFCODIGO")).toInt()
               : 0;
}

// Goes by the type selected on screen, which during an edit may differ from the stored FO_TIPO.
bool TfrmCadFornecedor::cnpj() const
{
    return SupplierRules::usaCnpj(ui_->dbcbTipo->currentIndex());
}

// Brings tabs, buttons and grids in line with the state of the data set and the account right. It
// only reads that state, so it can be called at any time, and it must be called after whatever
// changes either of them.
void TfrmCadFornecedor::aplicarEstado()
{
    const bool editando = QuFornecedores->isEditing();
    const bool inserindo = QuFornecedores->state() == db::DataSet::State::Insert;
    // Products and accounts belong to a supplier's key, which an insert does not have until it is
    // saved, so both pages stay hidden until then.
    PaCoPadrao->setTabVisible(PaCoPadrao->indexOf(tsProdutos), !inserindo);
    PaCoPadrao->setTabVisible(PaCoPadrao->indexOf(TabSheet2), !inserindo);
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->gbPessoaFisica), static_cast<QWidget*>(ui_->gbPessoaJuridica),
          static_cast<QWidget*>(ui_->pfContatos), static_cast<QWidget*>(produtosUi_->pfProFor)})
        w->setEnabled(editando);
    ui_->gridContatos->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers
                                                : QAbstractItemView::NoEditTriggers);
    // Accounts need both an edit in progress and the user's right; the click handlers test the
    // same two conditions again.
    for (QWidget* w : {bancosUi_->SpeedButton5, bancosUi_->SpeedButton6, bancosUi_->SpeedButton7})
        w->setEnabled(editando && permissaoContas_);
    bool automatico = false;
    if (inserindo) {
        try {
            // Asked only during an insert, the one state in which the reduced code can be typed.
            // If the question fails, automatico stays false and the edit is left open for typing.
            automatico = SupplierSaveService::numeracaoAutomatica(configuracaoEmpresa().CECODEMP);
        } catch (const std::exception&) {
        }
    }
    ui_->DBEdFO_REDUZIDO->setEnabled(inserindo && !automatico);
}

void TfrmCadFornecedor::novoRegistro()
{
    auto valor = [this](const char* c, const QVariant& v) {
        QuFornecedores->setValue(QString::fromLatin1(c), v);
    };
    valor("CECODEMP", empresaRegistro());
    valor("FO_STATUS", QStringLiteral("A"));
    valor("FO_TIPO", QStringLiteral("J"));
    valor("FO_DATACAD", QDate::currentDate());
    valor("FO_PAIS", QStringLiteral("BRA"));
    valor("FO_EST", QStringLiteral("SP"));
    for (const auto& r : kRadios)
        valor(r[1], QStringLiteral("N"));
    // With automatic numbering no code is proposed here, because it is derived from the document:
    // DBEdCNPJExit sets it once the document is accepted and validar sets it again for an insert.
    const bool automatico = SupplierSaveService::numeracaoAutomatica(configuracaoEmpresa().CECODEMP);
    if (!automatico) {
        const QString reduzido = SupplierSaveService::proximoReduzido();
        // Past the highest code none is proposed: the user types a free one.
        if (reduzido.isEmpty())
            MessageService::warning(kKvMarlo, ClientRules::mensagemSemReduzidoLivre());
        else
            valor("FO_REDUZIDO", reduzido);
    }
    // These controls have no binder, and atualizarRotulos leaves at once while a record is being
    // edited, so what the previous supplier left in them must be cleared by hand.
    ui_->dbcbTipo->setCurrentIndex(0);
    ui_->dbSituacao->setCurrentIndex(0);
    ui_->DBEdCNPJ->clear();
    MeObs->clear();
    mostrarContatos({});
    links_->limpar();
    ui_->lbClienteCadastrado->hide();
    aplicarEstado();
    // The first page is brought forward before the focus is set, since a control on a hidden page
    // would not show it.
    PaCoPadrao->setCurrentIndex(0);
    if (automatico)
        ui_->dbcbTipo->setFocus();
    else
        setPrimeiroCampo(ui_->DBEdFO_REDUZIDO);
}

// Only the label and the visible group change; the text in the document edit stays. Types for
// which usaCnpj is false are all shown as C.P.F.
void TfrmCadFornecedor::dbcbTipoChange()
{
    const bool j = cnpj();
    ui_->lbDBEdCNPJ->setText(j ? QStringLiteral("C.N.P.J.") : QStringLiteral("C.P.F."));
    ui_->gbPessoaJuridica->setVisible(j);
    ui_->gbPessoaFisica->setVisible(!j);
}

void TfrmCadFornecedor::DBEdFO_REDUZIDOExit()
{
    // Showing a message takes the focus from the edit, which can emit editingFinished a second
    // time. The scope detects that nested call, so the warning is not repeated on top of itself.
    const ui::ExitCheckScope scope;
    if (scope.nested() || !QuFornecedores->isEditing() || !ui_->DBEdFO_REDUZIDO->isEnabled())
        return;
    QString mensagem;
    // An empty result means the text was refused, with the reason in mensagem. The normalised
    // code, and not the typed text, goes to the data set.
    const auto codigo = ClientRules::normalizarReduzido(ui_->DBEdFO_REDUZIDO->text(), &mensagem);
    if (!codigo) {
        MessageService::warning(kKvMarlo, mensagem);
        ui_->DBEdFO_REDUZIDO->setFocus();
        return;
    }
    QuFornecedores->setValue(QStringLiteral("FO_REDUZIDO"), *codigo);
}

// An insert gets its trade name proposed from the company name each time that edit is left, in
// place of what the field held. A supplier already stored keeps its own.
void TfrmCadFornecedor::DBEdFO_RAZAOExit()
{
    if (QuFornecedores->state() != db::DataSet::State::Insert)
        return;
    QuFornecedores->setValue(QStringLiteral("FO_FANTASIA"),
                             SupplierRules::fantasiaProposta(ui_->DBEdFO_RAZAO->text()));
}

// Checks first and writes afterwards: a refused document leaves the data set as it was. An
// accepted one is normalised, stored in the column of its kind, shown again in that form and then
// used to look for a client with the same document.
void TfrmCadFornecedor::DBEdCNPJExit()
{
    if (!QuFornecedores->isEditing())
        return;
    // Leaving towards Cancelar or Sair checks nothing.
    QWidget* foco = QApplication::focusWidget();
    if (foco == static_cast<QWidget*>(BtnCancelar) || foco == static_cast<QWidget*>(BtnSair))
        return;
    if (!conferirDocumento())
        return;
    const int tipo = ui_->dbcbTipo->currentIndex();
    const bool j = SupplierRules::usaCnpj(tipo);
    const QString doc = SupplierRules::documentoNormalizado(ui_->DBEdCNPJ->text().trimmed(), j);
    QuFornecedores->setValue(j ? QStringLiteral("FO_CNPJ") : QStringLiteral("FO_CPF"), doc);
    ui_->DBEdCNPJ->setText(doc);
    if (SupplierSaveService::numeracaoAutomatica(configuracaoEmpresa().CECODEMP))
        QuFornecedores->setValue(QStringLiteral("FO_REDUZIDO"),
                                 SupplierRules::reduzidoDoDocumento(tipo, doc));
    verificarClienteMesmoDocumento(true);
}

// Tests from cheap to costly: completeness, then validity, then, for an insert only, use by
// another supplier of the registry's company. It writes nothing to the data set. Success records
// the document with its type for validar; a refusal clears that record.
bool TfrmCadFornecedor::conferirDocumento()
{
    const int tipo = ui_->dbcbTipo->currentIndex();
    const bool j = SupplierRules::usaCnpj(tipo);
    const QString texto = ui_->DBEdCNPJ->text().trimmed();
    // Shared end of each refusal. The page is changed before the focus is set, and the false it
    // returns lets callers write return recusar().
    auto recusar = [this] {
        PaCoPadrao->setCurrentIndex(0);
        ui_->DBEdCNPJ->setFocus();
        tipoAceito_ = -1;
        return false;
    };
    // The rule answers with the text of the complaint, so an empty answer means the document is
    // complete.
    const QString incompleto = SupplierRules::documentoIncompleto(tipo, texto);
    if (!incompleto.isEmpty()) {
        MessageService::warning(kKvMarlo, incompleto);
        return recusar();
    }
    const QString doc = SupplierRules::documentoNormalizado(texto, j);
    if (!(j ? PartyDocumentChecks::cnpj(doc, legenda()) : PartyDocumentChecks::cpf(doc, legenda())))
        return recusar();
    if (QuFornecedores->state() == db::DataSet::State::Insert &&
        SupplierSaveService::documentoEmUso(empresaRegistro(), doc, j)) {
        const QString nome = j ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
        // Where invalid documents are tolerated, a duplicate is only questioned, with No as the
        // default button; otherwise it is refused outright.
        if (PartyDocumentChecks::aceitaInvalido()) {
            if (MessageService::show({MessageKind::Warning,
                                      kKvMarlo,
                                      nome + QStringLiteral(" já cadastrado, deseja continuar?"),
                                      {MessageButton::Yes, MessageButton::No},
                                      MessageButton::No}) != MessageButton::Yes)
                return recusar();
        } else {
            MessageService::error(kKvMarlo, nome + QString::fromUtf8(" já cadastrado."));
            return recusar();
        }
    }
    // Both values are kept because the same digits have to be checked again if the type is changed
    // afterwards.
    aceito_ = doc;
    tipoAceito_ = tipo;
    return true;
}

// Shows or hides the notice that a client has this document. The import is offered only when
// oferecerImportacao is true, after the user leaves the document edit; merely showing a supplier
// never asks.
void TfrmCadFornecedor::verificarClienteMesmoDocumento(bool oferecerImportacao)
{
    const bool j = cnpj();
    std::optional<QVariantMap> cliente;
    // This lookup is a convenience, so a failure counts as no client found and does not disturb
    // the user.
    try {
        cliente = SupplierSaveService::clienteMesmoDocumento(ui_->DBEdCNPJ->text(), j);
    } catch (const std::exception&) {
        cliente.reset();
    }
    ui_->lbClienteCadastrado->setVisible(cliente.has_value());
    if (!cliente || !oferecerImportacao)
        return;
    const QString texto = QStringLiteral("Foi encontrado um cliente com o mesmo ") +
                          (j ? QStringLiteral("CNPJ") : QStringLiteral("CPF")) +
                          QStringLiteral("!\rDeseja importar seus dados ?");
    if (MessageService::question(legenda(), texto) != MessageButton::Yes)
        return;
    // Client column on the left, supplier column on the right. The names do not always differ by
    // prefix alone, as CL_EMAIL_NEW to FO_EMAIL shows, so they cannot be derived from one another.
    static const char* const copia[][2] = {{"CL_RAZAO", "FO_RAZAO"},
                                           {"CL_FANTASIA", "FO_FANTASIA"},
                                           {"CL_ENDERECO", "FO_ENDERECO"},
                                           {"CL_NUMERO", "FO_NUMERO"},
                                           {"CL_COMPLEMENTO", "FO_COMPLEMENTO"},
                                           {"CL_BAIRRO", "FO_BAIRRO"},
                                           {"CL_CEP", "FO_CEP"},
                                           {"CL_CIDADE", "FO_CIDADE"},
                                           {"CL_EST", "FO_EST"},
                                           {"MU_CODIGOMUNICIPIO", "MU_CODIGOMUNICIPIO"},
                                           {"CL_EMAIL_NEW", "FO_EMAIL"},
                                           {"CL_URL", "FO_URL"},
                                           {"CL_TEL1", "FO_TEL1"},
                                           {"CL_RAMALCOM1", "FO_RAMALCOM1"},
                                           {"CL_TEL2", "FO_TEL2"},
                                           {"CL_RAMALCOM2", "FO_RAMALCOM2"},
                                           {"CL_FAX", "FO_FAX"},
                                           {"CL_RAMALCOM3", "FO_RAMALCOM3"},
                                           {"CL_CCM", "FO_CCM"},
                                           {"CL_SUBSTRIB", "FO_SUBSTTRIB"}};
    for (const auto& c : copia) {
        QVariant v = cliente->value(QString::fromLatin1(c[0]));
        const QString destino = QString::fromLatin1(c[1]);
        // Texts are cut to the width of the receiving column: with a size of 40, a client's name
        // of 55 characters keeps its first 40. Other types, and columns that report no size, are
        // copied whole.
        const int largura = QuFornecedores->fieldDef(QuFornecedores->fieldIndex(destino)).size;
        if (v.typeId() == QMetaType::QString && largura > 0)
            v = v.toString().left(largura);
        QuFornecedores->setValue(destino, v);
    }
    // The contacts already in the grid are read first and the client's are appended, so nothing
    // typed so far is lost. If reading the client's contacts fails, the grid is drawn again with
    // its own rows.
    QList<QVariantMap> contatos = contatosDaGrade();
    try {
        contatos << SupplierSaveService::contatosDoCliente(
            cliente->value(QStringLiteral("CFCODIGO")).toInt());
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    mostrarContatos(contatos);
}

// Besides checking, this moves the controls that have no binder into the data set: document,
// status, type and the radio buttons. Each refusal brings the first page forward and returns
// false; values written before a later refusal stay in the data set for the next attempt.
bool TfrmCadFornecedor::validar()
{
    const int tipo = ui_->dbcbTipo->currentIndex();
    const QString documento = ui_->DBEdCNPJ->text();
    // The rule names the field to return to, and Nenhum lets the save go on. The state and the
    // document are both on the first page.
    switch (SupplierRules::conferirGravacao(tipo, ui_->DBCoBoFO_EST->currentText(), documento)) {
    case SupplierRules::Foco::Estado:
        PaCoPadrao->setCurrentIndex(0);
        ui_->DBCoBoFO_EST->setFocus();
        return false;
    case SupplierRules::Foco::Documento:
        PaCoPadrao->setCurrentIndex(0);
        ui_->DBEdCNPJ->setFocus();
        return false;
    case SupplierRules::Foco::Nenhum:
        break;
    }
    const bool j = SupplierRules::usaCnpj(tipo);
    const QString doc = SupplierRules::documentoNormalizado(documento, j);
    // A refused document stops the save; one accepted when its edit was left
    // (a question answered Yes included) is not asked about again.
    if ((tipo != tipoAceito_ || doc != aceito_) && !conferirDocumento())
        return false;
    // Written again even if DBEdCNPJExit did so, since the type may have been changed after the
    // document edit was left.
    QuFornecedores->setValue(j ? QStringLiteral("FO_CNPJ") : QStringLiteral("FO_CPF"), doc);
    if (SupplierSaveService::numeracaoAutomatica(configuracaoEmpresa().CECODEMP) &&
        QuFornecedores->state() == db::DataSet::State::Insert)
        QuFornecedores->setValue(QStringLiteral("FO_REDUZIDO"),
                                 SupplierRules::reduzidoDoDocumento(tipo, doc));
    // A list with nothing selected has index -1, which is taken as item 0, Ativo.
    QuFornecedores->setValue(QStringLiteral("FO_STATUS"),
                             SupplierRules::statusDoItem(qMax(0, ui_->dbSituacao->currentIndex())));
    QuFornecedores->setValue(QStringLiteral("FO_TIPO"), SupplierRules::tipoDoItem(tipo));
    for (const auto& r : kRadios) {
        // Only the S button is looked at: if it is missing or not checked, the column receives
        // "N", so the field is never left blank.
        auto* sim = TabSheet1->findChild<QRadioButton*>(QString::fromLatin1(r[0]) + QLatin1Char('S'));
        QuFornecedores->setValue(QString::fromLatin1(r[1]),
                                 sim && sim->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    }
    // Tested only for an insert and after the automatic code was set above, so that a derived code
    // is checked in the same way as a typed one.
    if (QuFornecedores->state() == db::DataSet::State::Insert) {
        const QString reduzido = QuFornecedores->value(QStringLiteral("FO_REDUZIDO")).toString();
        if (SupplierSaveService::reduzidoEmUso(empresaRegistro(), reduzido)) {
            MessageService::error(kKvMarlo, QString::fromUtf8("Código já cadastrado."));
            PaCoPadrao->setCurrentIndex(0);
            // With automatic numbering the edit is disabled and cannot take the focus, so only the
            // message is shown.
            if (ui_->DBEdFO_REDUZIDO->isEnabled())
                ui_->DBEdFO_REDUZIDO->setFocus();
            return false;
        }
    }
    return true;
}

// Turns each grid row into the map form that mostrarContatos reads. Texts are trimmed and cut to
// 60, 15, 5 and 60 characters, and the phone loses its mask before its cut, so the punctuation
// does not use up the 15.
QList<QVariantMap> TfrmCadFornecedor::contatosDaGrade() const
{
    QList<QVariantMap> linhas;
    const QTableWidget* g = ui_->gridContatos;
    // A cell that was never given an item returns null and is read as an empty text.
    auto texto = [g](int r, int c) { return g->item(r, c) ? g->item(r, c)->text().trimmed() : QString(); };
    for (int r = 0; r < g->rowCount(); ++r) {
        // An unreadable date and a blank one both end as a null FC_DATANASC;
        // gridContatosItemChanged has already turned unreadable entries back.
        const QDate nascimento = ClientContacts::dataNascimento(texto(r, 4)).value_or(QDate());
        // The contact's key travels hidden in the first cell's Qt::UserRole; 0 marks a contact
        // that was added in the grid.
        linhas << QVariantMap{
            {QStringLiteral("FC_REGISTRO"), g->item(r, 0) ? g->item(r, 0)->data(Qt::UserRole) : 0},
            {QStringLiteral("FC_NOME"), texto(r, 0).left(60)},
            {QStringLiteral("FC_TEL"), semMascaraTelefone(texto(r, 1)).left(15)},
            {QStringLiteral("FC_RAMAL"), texto(r, 2).left(5)},
            {QStringLiteral("FC_EMAIL"), texto(r, 3).left(60)},
            {QStringLiteral("FC_DATANASC"), nascimento.isValid() ? QVariant(nascimento) : QVariant()}};
    }
    return linhas;
}

// Replaces the whole grid with the list; an empty list clears it. Signals are blocked meanwhile,
// otherwise each cell set here would run gridContatosItemChanged as if the user had typed it.
void TfrmCadFornecedor::mostrarContatos(const QList<QVariantMap>& contatos)
{
    QTableWidget* g = ui_->gridContatos;
    const QSignalBlocker mostrando(g);
    g->setRowCount(int(contatos.size()));
    for (int r = 0; r < contatos.size(); ++r) {
        const QVariantMap& c = contatos.at(r);
        const QStringList textos = {c.value("FC_NOME").toString(),
                                    telefoneComMascara(c.value("FC_TEL").toString()),
                                    c.value("FC_RAMAL").toString(), c.value("FC_EMAIL").toString(),
                                    textoData(c.value("FC_DATANASC"))};
        for (int col = 0; col < textos.size(); ++col)
            g->setItem(r, col, new QTableWidgetItem(textos.at(col)));
        // Key and last accepted date are stored in the cells themselves, so they stay with their
        // row when another row is removed.
        g->item(r, 0)->setData(Qt::UserRole, c.value("FC_REGISTRO").toInt());
        g->item(r, 4)->setData(kDataAceita, textos.at(4));
    }
}

void TfrmCadFornecedor::gridContatosItemChanged(QTableWidgetItem* item)
{
    QTableWidget* g = ui_->gridContatos;
    // setText and setData below would emit itemChanged again and call this slot from within
    // itself.
    const QSignalBlocker ajustando(g);
    if (item->column() == 1) {
        // Typed without the mask, shown with the one of its length.
        item->setText(telefoneComMascara(semMascaraTelefone(item->text())));
        return;
    }
    if (item->column() != 4)
        return;
    // There are three outcomes: no value means the text is not a date, a value holding an invalid
    // QDate means the cell was left blank, and a valid QDate is a real date.
    const auto data = ClientContacts::dataNascimento(item->text());
    if (!data) {
        MessageService::error(kKvMarlo, QString::fromUtf8("Data Inválida!"));
        // Puts back the last accepted text. If the cell held 05/03/1980 and the new entry is
        // refused, 05/03/1980 returns; a cell that never had a date becomes blank.
        item->setText(item->data(kDataAceita).toString());
        return;
    }
    const QString texto = textoData(data->isValid() ? QVariant(*data) : QVariant());
    item->setText(texto);
    item->setData(kDataAceita, texto);
}

// Adds a blank row at the end and opens its name for typing. Each cell gets an item at once,
// because the lines below use the first one without testing for null.
void TfrmCadFornecedor::pfContatosIncluirClick()
{
    if (!QuFornecedores->isEditing())
        return;
    QTableWidget* g = ui_->gridContatos;
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < g->columnCount(); ++c)
        g->setItem(r, c, new QTableWidgetItem);
    g->item(r, 0)->setData(Qt::UserRole, 0);
    g->setCurrentCell(r, 0);
    g->editItem(g->item(r, 0));
}

// Removes the row from the grid only. The stored contacts follow when antesDoPost hands the
// remaining rows to the save, so cancelling the edit keeps them.
void TfrmCadFornecedor::pfContatosExcluirClick()
{
    QTableWidget* g = ui_->gridContatos;
    if (!QuFornecedores->isEditing() || g->currentRow() < 0)
        return;
    if (MessageService::question(QString::fromUtf8("Atenção"),
                                 QStringLiteral("Deseja excluir o registro ?")) == MessageButton::Yes)
        g->removeRow(g->currentRow());
}

// Stores what belongs to the supplier before its own row is posted. The transaction argument is
// not used here. For an insert g.chave goes in as 0 and is read back after gravarSatelites, so the
// key must not be copied to the data set before that call.
void TfrmCadFornecedor::antesDoPost(db::Transaction&)
{
    const bool novo = QuFornecedores->state() == db::DataSet::State::Insert;
    FornecedorGravacao g;
    g.chave = novo ? 0 : QuFornecedores->value(QStringLiteral("CFCODIGO")).toInt();
    // Splitting an empty text would give a list with one empty line, so an empty edit is turned
    // into an empty list explicitly.
    g.notas = MeObs->toPlainText().isEmpty() ? QStringList() : MeObs->toPlainText().split(QLatin1Char('\n'));
    g.contatos = contatosDaGrade();
    SupplierSaveService::gravarSatelites(g);
    if (novo) {
        QuFornecedores->setValue(QStringLiteral("CFCODIGO"), g.chave);
        QuFornecedores->setValue(QStringLiteral("CECODEMP"), empresaRegistro());
    } else {
        // Only an existing supplier can have product changes, as the products page is hidden
        // during an insert.
        produtos_.gravar();
    }
    // Has to follow gravarSatelites, when g.chave holds the real key for a new supplier too. The
    // copy of the account list made next is what aposGravar works on, leaving contas_ as it is.
    contaContabil_->capturar(g.chave);
    // The accounts are stored after the supplier's transaction commits.
    contasAGravar_ = contas_;
}

// Applies the accounts once the supplier is stored. Each error is shown by itself and does not
// undo the supplier; the copy is then closed so that its changes are not applied a second time.
void TfrmCadFornecedor::aposGravar(bool novo)
{
    for (const QString& erro : contasAGravar_.aplicar())
        MessageService::error(legenda(), erro);
    contasAGravar_.fechar();
    // Outside the committed transaction: each reports its own failure.
    contaContabil_->aposGravar(novo);
}

// A search that returns no number, as when nothing was chosen, gives the empty key instead of a 0
// that could pass for a real one.
QVariant TfrmCadFornecedor::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaFornecedor(QString(), codigo, registro);
    bool ok = false;
    const int chave = registro.trimmed().toInt(&ok);
    return ok ? QVariant(chave) : chaveVazia();
}

// Reloads all that the binders do not cover, for the current supplier or for none. It leaves at
// once during an edit, since reloading would replace what the user has typed.
void TfrmCadFornecedor::atualizarRotulos()
{
    if (QuFornecedores->isEditing())
        return;
    const int chave = chaveMostrada();
    const bool temRegistro = chave != 0;
    auto valor = [this](const char* c) { return QuFornecedores->value(QString::fromLatin1(c)); };
    ui_->dbcbTipo->setCurrentIndex(
        SupplierRules::itemDoTipo(temRegistro ? valor("FO_TIPO").toString() : QString()));
    ui_->dbSituacao->setCurrentIndex(temRegistro ? SupplierRules::itemDoStatus(valor("FO_STATUS").toString())
                                                 : -1);
    // cnpj() reads the type list, so that list must be set first, as it is above; otherwise the
    // previous supplier's type would choose the column.
    ui_->DBEdCNPJ->setText(!temRegistro ? QString()
                                        : (cnpj() ? valor("FO_CNPJ") : valor("FO_CPF")).toString().trimmed());
    for (const auto& r : kRadios) {
        // Any stored value other than "S" selects the N button, an empty one included.
        const bool s = temRegistro && valor(r[1]).toString() == QLatin1String("S");
        if (auto* b = TabSheet1->findChild<QRadioButton*>(QString::fromLatin1(r[0]) + (s ? 'S' : 'N')))
            b->setChecked(temRegistro);
    }
    links_->mostrar();
    outras_->ckConcessionaria->setChecked(false);
    if (temRegistro) {
        // The flag is read from ATIVIDADE by the supplier's activity code; with no matching row
        // the box stays clear.
        QSqlQuery q = executarComValores(
            QStringLiteral("SELECT AT_CONCESSIONARIA FROM ATIVIDADE WHERE AT_CODIGO = :AT_CODIGO"),
            {{QStringLiteral("AT_CODIGO"), valor("AT_CODIGO")}});
        outras_->ckConcessionaria->setChecked(db::nextRow(q) && q.value(0).toString() == QLatin1String("S"));
    }
    mostrarContatos(temRegistro ? SupplierSaveService::contatos(chave) : QList<QVariantMap>());
    // Lines are joined with the same newline that antesDoPost splits on, so notes that are not
    // changed are saved as they were read.
    MeObs->setPlainText(temRegistro ? SupplierSaveService::notas(chave).join(QLatin1Char('\n')) : QString());
    // The accounts' pending changes survive a cancelled edit of the same supplier.
    if (chave != contas_.fornecedor()) {
        if (temRegistro)
            contas_.abrir(chave);
        else
            contas_.fechar();
    }
    mostrarContas();
    // Unlike the accounts, products are read again each time, which drops changes left from a
    // cancelled edit. The list is closed first, so a failed read does not leave the previous
    // supplier's products on screen.
    produtos_.fechar();
    if (temRegistro)
        tentar(legenda(), [&] {
            produtos_.abrir(chave, configuracaoEmpresa().campoCodigoCompras);
            produtos_.calcular();
        });
    mostrarProdutos();
    // Called directly because setting the list to the index it already had emits no signal, and
    // the label and groups must still match.
    dbcbTipoChange();
    // Passing false only updates the notice. The line below then hides it when no supplier is
    // shown.
    verificarClienteMesmoDocumento(false);
    if (!temRegistro)
        ui_->lbClienteCadastrado->hide();
    aplicarEstado();
}

void TfrmCadFornecedor::PaCoPadraoChange()
{
    // Re-read when the page is opened, unless an edit's changes are pending.
    if (PaCoPadrao->currentWidget() != tsProdutos || QuFornecedores->isEditing() || chaveMostrada() == 0)
        return;
    // The purchase column setting and calcular go together with each abrir, exactly as in
    // atualizarRotulos; a failure is shown and the grid is still redrawn.
    tentar(legenda(), [this] {
        produtos_.abrir(chaveMostrada(), configuracaoEmpresa().campoCodigoCompras);
        produtos_.calcular();
    });
    mostrarProdutos();
}

// Draws the accounts in list order, so a grid row is also the index into contas_.
// SpeedButton6Click and SpeedButton7Click depend on that, so the grid must not be sorted on its
// own.
void TfrmCadFornecedor::mostrarContas()
{
    QTableWidget* g = bancosUi_->DBGrid2;
    const auto& contas = contas_.contas();
    g->setRowCount(int(contas.size()));
    for (int r = 0; r < contas.size(); ++r) {
        const ContaFornecedor& c = contas.at(r);
        const QString doc = c.documento.trimmed();
        // A document of 11 characters is formatted as a CPF and any other length goes to
        // FormatarCnpjCpf. In the last column type 2 reads Poupança and every other value C.
        // Corrente.
        const QStringList textos = {
            c.nome,          doc.size() == 11 ? FormatarCpf(doc) : FormatarCnpjCpf(doc),
            c.banco,         c.conta,
            c.digito,        c.agencia,
            c.agenciaDigito, c.tipo == 2 ? QString::fromUtf8("Poupança") : QStringLiteral("C. Corrente")};
        for (int col = 0; col < textos.size(); ++col)
            g->setItem(r, col, new QTableWidgetItem(textos.at(col)));
        // The bold font is applied after the loop above, because the item of column 7 exists only
        // from then on.
        QFont negrito = g->item(r, 7)->font();
        negrito.setBold(true);
        g->item(r, 7)->setFont(negrito);
    }
}

// Draws the products in list order, so the row number serves as the index for the edit and delete
// buttons. The headings are set on each call because the second one depends on the configured
// product column.
void TfrmCadFornecedor::mostrarProdutos()
{
    QTableWidget* g = produtosUi_->dbgProFor;
    const QString coluna = SupplierProducts::colunaValida(configuracaoEmpresa().campoCodigoCompras);
    // PR_CODIGO has its own title; any other column is named by its last character, so one ending
    // in 2 becomes "Chave 2 do Produto".
    const QString titulo = coluna == QLatin1String("PR_CODIGO")
                               ? QStringLiteral("Código do Produto")
                               : QStringLiteral("Chave %1 do Produto").arg(coluna.right(1));
    cabecalhos(g, {QString::fromUtf8("Código no Fornecedor"), QString::fromUtf8(titulo.toUtf8()),
                   QString::fromUtf8("Descrição do Produto"), QStringLiteral("Ultima Compra"),
                   QStringLiteral("Quantidade em Estoque"), QString::fromUtf8("Valor da última  compra"),
                   QString::fromUtf8("Quantidade ùltima Compra")});
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // A null number stays blank, which keeps "unknown" apart from zero. In the Brazilian format
    // 1234.5 with 3 places shows as 1.234,500.
    auto numero = [&br](const QVariant& v, int casas) {
        return v.isNull() ? QString() : br.toString(v.toDouble(), 'f', casas);
    };
    const auto& produtos = produtos_.produtos();
    g->setRowCount(int(produtos.size()));
    for (int r = 0; r < produtos.size(); ++r) {
        const ProdutoFornecedor& p = produtos.at(r);
        const QStringList textos = {p.codigoFornecedor,
                                    p.codigo,
                                    p.descricao,
                                    textoData(p.ultimaCompra),
                                    numero(p.quantidadeEstoque, 3),
                                    numero(p.valorUltimaCompra, 2),
                                    numero(p.quantidadeUltimaCompra, 3)};
        for (int col = 0; col < textos.size(); ++col)
            g->setItem(r, col, new QTableWidgetItem(textos.at(col)));
    }
}

void TfrmCadFornecedor::pfProForBeforeButtonInsert()
{
    if (!QuFornecedores->isEditing())
        return;
    // Index -1 asks the dialog for a new product. It receives the list itself, so the grid is
    // redrawn whatever way the dialog closes.
    TFProFor dialogo(produtos_, -1, configuracaoEmpresa().campoCodigoCompras,
                     ui::empresaDoCadastro(configuracaoEmpresa().EM_PRODUTOCOD), this);
    ModalRunner::exec(dialogo);
    mostrarProdutos();
}

void TfrmCadFornecedor::pfProForBeforeButtonEdit()
{
    const int linha = produtosUi_->dbgProFor->currentRow();
    // The row is compared with the list as well as with -1, because it is used as an index into
    // the list.
    if (!QuFornecedores->isEditing() || linha < 0 || linha >= produtos_.produtos().size())
        return;
    TFProFor dialogo(produtos_, linha, configuracaoEmpresa().campoCodigoCompras,
                     ui::empresaDoCadastro(configuracaoEmpresa().EM_PRODUTOCOD), this);
    ModalRunner::exec(dialogo);
    mostrarProdutos();
}

void TfrmCadFornecedor::pfProForExcluirClick()
{
    const int linha = produtosUi_->dbgProFor->currentRow();
    if (!QuFornecedores->isEditing() || linha < 0 || linha >= produtos_.produtos().size())
        return;
    if (MessageService::question(QString::fromUtf8("Atenção"),
                                 QStringLiteral("Deseja excluir o registro ?")) != MessageButton::Yes)
        return;
    // Taken from the list only; the change is stored by produtos_.gravar() in antesDoPost when the
    // supplier is saved.
    produtos_.excluir(linha);
    mostrarProdutos();
}

// Besides the edit and the user's right, this needs an open account list: fornecedor() is 0 when
// no supplier is loaded.
void TfrmCadFornecedor::SpeedButton5Click()
{
    if (!QuFornecedores->isEditing() || !permissaoContas_ || contas_.fornecedor() == 0)
        return;
    ContaFornecedor nova;
    // A new account starts as type 1, which mostrarContas shows as C. Corrente.
    nova.tipo = 1;
    TfrmFornContas dialogo(nova, this);
    if (ModalRunner::exec(dialogo) == QDialog::Accepted)
        contas_.incluir(dialogo.conta());
    mostrarContas();
}

void TfrmCadFornecedor::SpeedButton6Click()
{
    const int linha = bancosUi_->DBGrid2->currentRow();
    if (!QuFornecedores->isEditing() || !permissaoContas_ || linha < 0 || linha >= contas_.contas().size())
        return;
    TfrmFornContas dialogo(contas_.contas().at(linha), this);
    // The dialog's account replaces the one in the list only when it is accepted; any other way of
    // closing leaves the list as it was.
    if (ModalRunner::exec(dialogo) == QDialog::Accepted)
        contas_.alterar(linha, dialogo.conta());
    mostrarContas();
}

// Deletes an account only after the user agrees and no title uses it. As with the other account
// buttons only the list changes here, and the database follows in aposGravar.
void TfrmCadFornecedor::SpeedButton7Click()
{
    const int linha = bancosUi_->DBGrid2->currentRow();
    if (!QuFornecedores->isEditing() || !permissaoContas_ || linha < 0 || linha >= contas_.contas().size())
        return;
    if (MessageService::question(legenda(), QStringLiteral("Deseja excluir o registro selecionado?")) !=
        MessageButton::Yes)
        return;
    // A reference into the list, valid only until the list changes, so it is read before excluir
    // is called and not after.
    const ContaFornecedor& c = contas_.contas().at(linha);
    int titulos = 0;
    try {
        titulos = SupplierBankAccounts::titulosDaConta(c.fornecedor, c.registro);
    } catch (const std::exception& e) {
        // Unknown use: the account stays.
        MessageService::information(
            QString(), QString::fromUtf8("Um erro ocorreu na verificação de dependência da conta do "
                                         "fornecedor!\rDescrição do erro:\r") +
                           QString::fromUtf8(e.what()));
        return;
    }
    if (titulos > 0) {
        MessageService::information(
            QString(), QString::fromUtf8("Não é possível apagar a conta selecionada do fornecedor,\r"
                                         "porque ela está sendo utilizada em Títulos a Pagar!"));
        return;
    }
    contas_.excluir(linha);
    mostrarContas();
}

// Deletes the supplier shown, never one being edited. Purchase orders allow only inactivation,
// titles may first be moved to another supplier, and entries in any other related table forbid the
// delete. The whole sequence runs inside tentar, so an error in any step shows its message and
// ends the attempt.
void TfrmCadFornecedor::ExcluirClick()
{
    if (!QuFornecedores->isOpen() || QuFornecedores->isEmpty() || QuFornecedores->isEditing())
        return;
    const int chave = chaveMostrada();
    tentar(legenda(), [&] {
        if (SupplierSaveService::pedidosDeCompra(chave) > 0) {
            if (MessageService::show(
                    {MessageKind::Warning,
                     kKvMarlo,
                     QString::fromUtf8("Este Fornecedor não poderá ser Excluido, por estar "
                                       "relacionado com outros processos Deseja Inativar esse "
                                       "Fornecedor ?"),
                     {MessageButton::Yes, MessageButton::No},
                     MessageButton::No}) == MessageButton::Yes) {
                SupplierSaveService::inativar(chave);
                // The empty key clears the form, so the supplier just inactivated does not stay on
                // screen with its old status.
                LocalizarRegistro(chaveVazia());
            }
            return;
        }
        QString tabela = SupplierSaveService::tabelaComLancamentos(chave);
        if (tabela == QLatin1String("FORTITULOS")) {
            // Titles alone: offer to move them to another supplier first.
            QStringList outras = SupplierSaveService::tabelasRelacionadas();
            // The first answer names a single table, so the others are searched again without
            // FORTITULOS to learn whether titles are the only obstacle.
            outras.removeAll(QStringLiteral("FORTITULOS"));
            // If another table has entries, its name replaces tabela and the delete is refused
            // below. If none has and the titles were moved, the search is repeated: an empty
            // result lets the delete go on, and titles still present block it. Declining the move
            // ends here without a further message.
            const QString outra = SupplierSaveService::tabelaComLancamentosEm(outras, chave);
            if (outra.isEmpty() && oferecerTrocaDeTitulos(chave))
                tabela = SupplierSaveService::tabelaComLancamentos(chave);
            else if (!outra.isEmpty())
                tabela = outra;
            else
                return;
        }
        if (!tabela.isEmpty()) {
            MessageService::information(QStringLiteral("KVMARLO"),
                                        QString::fromUtf8("Existem lançamentos relacionados com esse "
                                                          "fornecedor.\r\n Exclusão não permitida."));
            return;
        }
        if (MessageService::question(QString::fromUtf8("Atenção"),
                                     QStringLiteral("Deseja excluir o registro ?")) != MessageButton::Yes)
            return;
        // Through the audited query, so the delete is logged; in one transaction.
        ui::RegistryRecord::excluir(*QuFornecedores);
        LocalizarRegistro(chaveVazia());
    });
}

// True only when the transfer dialog was accepted. That alone does not prove the titles are gone,
// so the caller searches the tables again.
bool TfrmCadFornecedor::oferecerTrocaDeTitulos(int chave)
{
    const int quantos = SupplierSaveService::titulos(chave);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (MessageService::show(
            {MessageKind::Question,
             QStringLiteral("KVMARLO"),
             QStringLiteral("Existem ") + br.toString(quantos) +
                 QString::fromUtf8(" lançamentos com esse fornecedor.\nDeseja especificar outro "
                                   "fornecedor para esses títulos?"),
             {MessageButton::Yes, MessageButton::No},
             MessageButton::No}) != MessageButton::Yes)
        return false;
    QStringList empresas;
    // The user's companies come as one text separated by commas, with quotes: '01','02' becomes
    // the two entries 01 and 02. Empty parts are skipped.
    users::TDadosUsuario usuario;
    for (QString e : usuario.PegarEmpresas().split(QLatin1Char(','), Qt::SkipEmptyParts))
        empresas << e.remove(QLatin1Char('\'')).trimmed();
    TFrmTrocaFornecedorTitulos dialogo(this);
    dialogo.abrir(QuFornecedores->value(QStringLiteral("FO_FANTASIA")).toString(), chave, empresaRegistro(),
                  empresas);
    return ModalRunner::exec(dialogo) == QDialog::Accepted;
}

}  // namespace kv::registries
