/*
 * Runs the configuration form of the current company, whose settings live in one row held by
 * QuCodigo. The constructor builds the pages, connects the widgets and only then opens the row,
 * because each later step looks up widgets or lists filled by an earlier one. Plain columns travel
 * through FieldBinder, while the radio groups, the lookup codes and the accounting history lines
 * are copied by hand in both directions. Signals and hooks of QuCodigo refresh the screen, and
 * most refreshes hold back during editing so that typed text not yet stored is kept. The save
 * hooks check the entries, move the history lines into the row and finally refresh the
 * configuration in memory.
 */
#include "registries/forms/TfrmCadCodigos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/forms/FieldBinder.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ConfigurationRecord.h"
#include "registries/ConfiguratorRules.h"
#include "registries/ConfiguratorService.h"
#include "registries/HistoryTemplates.h"
#include "registries/LinkLookup.h"
#include "registries/forms/OrdaloClientImport.h"
#include "registries/forms/OwnRights.h"
#include "registries/forms/TFSelOp.h"
#include "ui/SearchPresets.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmCadCodigos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDoubleValidator>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

// Place of the remembered updates folder: the constructor reads it and the destructor writes it
// back, so both must use the same three names.
const char* const kIni = "KVMARLO.INI";
const char* const kSecao = "KVMARLO";
const char* const kChaveAtualizacao = "Diretorio Atualizacao";

// Pads a whole number with leading zeros: "37" with a width of 4 gives "0037". A number already
// wider than the width is not cut. Blank or non-numeric text gives an empty string, which the
// title type and consumer closures take as no code.
QString zeros(const QString& texto, int largura)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')) : QString();
}

}  // namespace

// One code edit with its description label and search button, and what the
// edit does on leaving it and when a row is shown.
struct TfrmCadCodigos::Codigo {
    // Column of QuCodigo that stores the key. It is also the tail of the widget names, so
    // "CFCODIGO" belongs to EdCFCODIGO, LbCFCODIGO and BtCFCODIGO.
    QString coluna;
    QLineEdit* edit = nullptr;
    QLabel* rotulo = nullptr;
    // Can be null when the page has no such button; ligarCodigos tests it before connecting.
    QToolButton* botao = nullptr;
    // Screen to row: looks the typed code up, fills the label and stores the key that was found,
    // not the typed text.
    std::function<void()> sair;
    // Row to screen: takes the stored key, finds its code and description and shows both without
    // writing to the row.
    std::function<void()> mostrar;
    // Opens the search dialog and then runs sair on the chosen code, so a picked code passes the
    // same lookup as a typed one.
    std::function<void()> pesquisar;
};

TfrmCadCodigos::TfrmCadCodigos(QWidget* parent)
    : TKvRegistryForm(ConfiguratorService::nomeForm(), parent),
      ui_(std::make_unique<Ui::TfrmCadCodigosPaginas>())
{
    setWindowTitle(QStringLiteral("Configurador do Sistema"));
    // Both data sets must exist before montarPaginas and ligarCampos, which hand them to the grid
    // model and the field binders.
    QuCodigo = ConfiguratorService::criarQuCodigo(this);
    QuFatorICMS = new db::DataSet(QStringLiteral("select * from FatorICMS"), this);
    QuFatorICMS->setObjectName(QStringLiteral("QuFatorICMS"));
    // The order matters: montarPaginas creates the widgets, ligarCampos and ligarCodigos then find
    // them by object name, and codigos_ has to be filled before its first entry is used below as
    // the first field.
    montarPaginas();
    ligarCampos();
    ligarCodigos();

    dados_ = configuracaoGlobal().dados;
    // Set before aplicarMascarasContabeis, which reads the account group mask by this number.
    empresaReg_ = configuracaoGlobal().codigo;
    aplicarMascarasContabeis();
    setChaveVazia(empresaAtual());
    setPrimeiroCampo(codigos_.front()->edit);

    // Only Incluir and Editar: a company's row is never searched or deleted here.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == TBtnExcluir || ToolBar1->widgetForAction(a) == TBtnLocalizar)
            a->setVisible(false);
    // Hiding the two buttons does not settle what the base form permits, so the policy closes both
    // operations as well.
    ui::RegistryStateRules::Policy politica;
    politica.excluir = ui::RegistryStateRules::Gate::Never;
    politica.localizar = ui::RegistryStateRules::Gate::Never;
    setPolitica(politica);
    // Editar on a company without a row starts one.
    disconnect(TBtnEditar, nullptr, this, nullptr);
    // The disconnect above removed each connection from this button to the form, so one click
    // reaches just this slot, which calls TBtnEditarClick itself when there is a row to edit.
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmCadCodigos::TBtnEditarCodigosClick);

    // Defaults of an inserted row. The value "3" selects the first button of both financial
    // groups, since ligarRadio gets their values in the order 3, 1, 2. The history lines are
    // loaded last so that they show the new row instead of the previous one.
    QuCodigo->afterInsert = [this](db::DataSet& d) {
        for (const char* c : {"CO_VENDASFIN", "CO_COMPRASFIN"})
            d.setValue(QString::fromLatin1(c), QStringLiteral("3"));
        d.setValue(QStringLiteral("CO_CARACTER_SUFIXO"), QStringLiteral("/"));
        d.setValue(QStringLiteral("CO_DEFAULT_TIPO_SUFIXO"), QStringLiteral("1"));
        carregarLinhas();
    };
    // Captures nothing from the form, which is why the destructor can leave this hook in place
    // while it clears the other two.
    QuCodigo->onNewRecord = [](db::DataSet& d) {
        d.setValue(QStringLiteral("CO_COMPRASPRODUTO"), QStringLiteral("0"));
        d.setValue(QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("0"));
        d.setValue(QStringLiteral("NFE_TIPO_EMISSAO"), 1);
    };
    // Entering edit mode reloads the history lines from the row, because from here on they are no
    // longer refreshed until the edit ends. The emission type is then replaced by what
    // tipoEmissaoAjustado returns for the stored one.
    QuCodigo->afterEdit = [this](db::DataSet& d) {
        carregarLinhas();
        d.setValue(QStringLiteral("NFE_TIPO_EMISSAO"),
                   ConfiguratorRules::tipoEmissaoAjustado(d.value(QStringLiteral("NFE_TIPO_EMISSAO"))));
    };
    connect(QuCodigo, &db::DataSet::scrolled, this, &TfrmCadCodigos::atualizarRotulos);
    // During editing only the parts that depend on a changed value are refreshed. A full
    // atualizarRotulos would reset the stamp spin box from the row, losing a number not yet
    // stored, and would rewrite the import folder edit while the user types in it.
    connect(QuCodigo, &db::DataSet::dataChanged, this, [this] {
        if (!editando())
            atualizarRotulos();
        ui_->GbEPPME->setEnabled(ConfigurationRecord::flag(QuCodigo->value(QStringLiteral("CO_EPPME"))));
        mostrarRadios();
    });

    setDataSet(QuCodigo);
    // Connected after setDataSet because Qt runs slots in connection order: whatever that call
    // attached to the same signal has run by the time aplicarEstado decides the buttons.
    connect(QuCodigo, &db::DataSet::stateChanged, this, &TfrmCadCodigos::aplicarEstado);
    setDireitos(direitosDoForm(ConfiguratorService::nomeForm()));
    // The hooks, the policy and the rights are all in place by now, so the row opens under the
    // final rules. The history lines have no binder and need the explicit load, which also blanks
    // them when the company has no row.
    abrirLinha();
    carregarLinhas();

    // The remembered updates folder.
    const QString ini = iniFilePath(QString::fromLatin1(kIni));
    // Without the file the edit keeps the text it has from the page design.
    if (QFileInfo::exists(ini))
        ui_->EdDirAtualizacao->setText(
            IniFile(ini).readString(QString::fromLatin1(kSecao), QString::fromLatin1(kChaveAtualizacao)));
    ui_->EdArquivoOrdalo->setText(ordalo::arquivoProposto());
    aplicarEstado();
}

TfrmCadCodigos::~TfrmCadCodigos()
{
    // Cut the links that capture the form before its members go away: the data set may still close
    // or signal afterwards, and those handlers would then reach into a destroyed ui_.
    QuCodigo->disconnect(this);
    QuCodigo->afterInsert = nullptr;
    QuCodigo->afterEdit = nullptr;
    try {
        // The folder is not part of the company's row, so it is written whenever the form is
        // destroyed, whether or not the row was saved. The exception has to be caught here, since
        // one that leaves a destructor ends the program.
        const QString ini = iniFilePath(QString::fromLatin1(kIni));
        IniFile(ini).writeString(QString::fromLatin1(kSecao), QString::fromLatin1(kChaveAtualizacao),
                                 ConfiguratorRules::pastaAtualizacoes(ui_->EdDirAtualizacao->text()));
    } catch (const std::exception&) {
        // A folder that cannot be written keeps the remembered value.
    }
}

void TfrmCadCodigos::montarPaginas()
{
    // setupUi needs a parent widget, but the pages are to live in the base form's tabs. They are
    // created on this hidden widget and change parent when added to the layout or to PaCoPadrao;
    // what is not moved stays owned by it.
    auto* suporte = new QWidget(this);
    ui_->setupUi(suporte);
    suporte->hide();
    auto* l = new QVBoxLayout(TaShPadrao);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ui_->PgFinanceiro);
    // Caption 0 names the tab the base form already has and captions 1 to 7 name the pages below,
    // so the array must follow the order of abas(). The captions also serve as keys in mostrarAba
    // and aplicarEstado.
    const QStringList abas = ConfiguratorRules::abas();
    PaCoPadrao->setTabText(0, abas.at(0));
    QWidget* paginas[] = {ui_->PgPagarReceber, ui_->PgCompras, ui_->PgVendas, ui_->PgProduto,
                          ui_->PgIntegracao,   ui_->PgOutras,  ui_->PgNfe};
    for (int i = 0; i < 7; ++i)
        PaCoPadrao->addTab(paginas[i], abas.at(i + 1));
    resize(1180, 720);

    // The accounting history lines: single-line, 40 characters, legend drops.
    for (const QString& coluna : HistoryTemplates::colunas()) {
        // A history column and its edit are tied by name alone: a column listed in
        // HistoryTemplates needs a QTextEdit called "Ed" plus that column, as the pointer is used
        // at once.
        auto* e = findChild<QTextEdit*>(QStringLiteral("Ed") + coluna);
        linhas_.insert(coluna, e);
        e->setAcceptRichText(false);
        e->installEventFilter(this);
        // A QTextEdit receives its keys itself but its drag and drop events on the viewport, so
        // the filter is needed on both.
        e->viewport()->installEventFilter(this);
        e->setAcceptDrops(true);
        connect(e, &QTextEdit::textChanged, this, [this, e] { LinhaHistoricoChange(e); });
    }
    for (const auto& m : HistoryTemplates::vocabulario())
        ui_->LbLegenda->addItem(QString::fromUtf8(m.legenda));
    ui_->LbLegenda->setDragEnabled(true);
    ui_->LbLegenda->setDragDropMode(QAbstractItemView::DragOnly);
    // toggled also fires when the check is set by code, so showing another row updates the group
    // titles without a click.
    for (const auto& p : HistoryTemplates::partidasSimples())
        connect(findChild<QCheckBox*>(QStringLiteral("DBChBo") + QString::fromLatin1(p.coluna)),
                &QCheckBox::toggled, this, &TfrmCadCodigos::PartidaSimplesClick);

    auto* modelo = new db::DataSetModel(QuFatorICMS, ui_->DBGrid1);
    modelo->setColumns({QStringLiteral("FI_ALQ"), QStringLiteral("FI_FATOR")});
    modelo->setTitle(QStringLiteral("FI_ALQ"), QStringLiteral("Aliquota"));
    modelo->setTitle(QStringLiteral("FI_FATOR"), QStringLiteral("Fator"));
    ui_->DBGrid1->setModel(modelo);
    ui_->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The group stays connected to its column although it is hidden; editing an existing row sets
    // that column to "3" in TBtnEditarCodigosClick.
    ui_->DBRadioGroupCO_RETENCAOIMPFONTE->setVisible(false);
}

void TfrmCadCodigos::ligarCampos()
{
    // Widgets are matched to columns by name: "DBEd" plus the column for an edit, "DBChBo" plus
    // the column for a check box. A column with neither is skipped, so a new setting only needs a
    // correctly named widget to be bound.
    for (const ConfigurationRecord::Coluna& c : ConfigurationRecord::colunas()) {
        const QString nome = QString::fromLatin1(c.nome);
        if (auto* e = findChild<QLineEdit*>(QStringLiteral("DBEd") + nome)) {
            // The integer range stops at nine digits, 999999999, which still fits a 32-bit int.
            if (c.tipo == ConfigurationRecord::Tipo::Inteiro ||
                c.tipo == ConfigurationRecord::Tipo::InteiroCurto)
                e->setValidator(new QIntValidator(0, 999999999, e));
            else if (c.tipo == ConfigurationRecord::Tipo::Real)
                e->setValidator(new QDoubleValidator(e));
            // Date and time columns are display only and get no binder; mostrarRadios formats and
            // writes the contingency date itself.
            if (c.tipo == ConfigurationRecord::Tipo::DataHora)
                e->setReadOnly(true);
            else
                new db::FieldBinder(QuCodigo, nome, e);
        } else if (auto* b = findChild<QCheckBox*>(QStringLiteral("DBChBo") + nome)) {
            // This check box stores "1" and "0", unlike the others, which use the binder's default
            // pair.
            if (nome == QLatin1String("CO_PEDIDO"))
                new db::FieldBinder(QuCodigo, nome, b, QStringLiteral("1"), QStringLiteral("0"));
            else
                new db::FieldBinder(QuCodigo, nome, b);
        }
    }
    // These widgets do not follow the naming scheme of the loop above, so their columns are paired
    // by hand.
    new db::FieldBinder(QuCodigo, QStringLiteral("CO_CODIGO_LAYOUT_NF"), ui_->DBEdit5);
    new db::FieldBinder(QuCodigo, QStringLiteral("CO_CODIGO_LAYOUT_NF_SERVICO"), ui_->DBEdit6);
    new db::FieldBinder(QuCodigo, QStringLiteral("CO_NFSAIDAITENS_LIMITE"), ui_->ck_Lim_Itens_NF);
    new db::FieldBinder(QuCodigo, QStringLiteral("CO_MAXLOG"), ui_->edLimiteLog);
    new db::FieldBinder(QuCodigo, QStringLiteral("MASKCENTROCUSTO"), ui_->RxDBCalcEdit1);
    ui_->edLimiteLog->setValidator(new QIntValidator(0, 999999999, ui_->edLimiteLog));
    // Builds eight names, from DBEdCO_SERIEM1 to DBEdCO_SERIEM4 and from DBEdCO_SERIES1 to
    // DBEdCO_SERIES4, and makes each edit upper case.
    for (int i = 1; i <= 4; ++i)
        for (const char* k : {"CO_SERIEM", "CO_SERIES"})
            ui::setUpperCase(
                findChild<QLineEdit*>(QStringLiteral("DBEd%1%2").arg(QString::fromLatin1(k)).arg(i)));

    const auto s = [](const char* t) { return QVariant(QString::fromLatin1(t)); };
    // The position in each list is the button index and the entry is what the column stores. With
    // {3, 1, 2} button 0 writes "3", button 1 writes "1" and button 2 writes "2", so reordering
    // buttons on the page means reordering the list too.
    ligarRadio("DBRadioGroupCO_DEFAULT_TIPO_SUFIXO", QStringLiteral("CO_DEFAULT_TIPO_SUFIXO"),
               {s("1"), s("2")});
    ligarRadio("DBRadioGroupCO_RETENCAOIMPFONTE", QStringLiteral("CO_RETENCAOIMPFONTE"),
               {s("1"), s("2"), s("3")});
    ligarRadio("DBRadioGroupCO_COMPRASFIN", QStringLiteral("CO_COMPRASFIN"), {s("3"), s("1"), s("2")});
    ligarRadio("DBRadioGroupCO_VENDASFIN", QStringLiteral("CO_VENDASFIN"), {s("3"), s("1"), s("2")});
    ligarRadio("DBRadioGroupCON_CLI_PELO_VENDEDOR", QStringLiteral("CON_CLI_PELO_VENDEDOR"),
               {s("S"), s("N")});
    ligarRadio("DBRadioGroupCO_CONDENSADO_OBS_PADRAO", QStringLiteral("CO_CONDENSADO_OBS_PADRAO"),
               {s("S"), s("N")});
    const QVariantList tipos = {s("0"), s("1"), s("2"), s("3"), s("4"), s("5")};
    ligarRadio("DBRadioGroupCO_COMPRASPRODUTO", QStringLiteral("CO_COMPRASPRODUTO"), tipos);
    ligarRadio("DBRadioGroupCO_VENDASPRODUTO", QStringLiteral("CO_VENDASPRODUTO"), tipos);
    ligarRadio("DBRadioGroupCO_NFE", QStringLiteral("CO_NFE"), {1, 2});
    // The stored values do not follow the button order: button 0 stores 2, button 2 stores 0 and
    // button 3 stores 4.
    ligarRadio("DBRadioGroupCO_NFECERTIFICADO", QStringLiteral("CO_NFECERTIFICADO"), {2, 1, 0, 4});
    // Must stay the last ligarRadio call, because the connection that follows takes this group
    // from radios_.back().
    ligarRadio("DBRadioGroup7", QStringLiteral("NFE_TIPO_EMISSAO"), {1, 3, 5});
    // After the choice is written into the row.
    connect(radios_.back().grupo, &QButtonGroup::idClicked, this, [this] { DBRadioGroup7Change(); });

    connect(ui_->DBEdit5, &QLineEdit::editingFinished, this, &TfrmCadCodigos::DBEdit5Exit);
    connect(ui_->DBEdit6, &QLineEdit::editingFinished, this, &TfrmCadCodigos::DBEdit6Exit);
    // Leaving the item count checks it against the layout in DBEdit5 and then returns the focus to
    // this edit.
    connect(ui_->DBEdCO_NFSAIDAITENS, &QLineEdit::editingFinished, this, [this] {
        if (editando() && !ui::IgnorarValidacao(ui_->DBEdCO_NFSAIDAITENS))
            verificarLayoutMercantil(ui_->DBEdCO_NFSAIDAITENS);
    });
    registrarPesquisaF2(ui_->DBEdit5, [this] { DBEdit5KeyDown(); });
    registrarPesquisaF2(ui_->DBEdit6, [this] { DBEdit6KeyDown(); });
    connect(ui_->ck_Lim_Itens_NF, &QCheckBox::clicked, this, &TfrmCadCodigos::ck_Lim_Itens_NFClick);
    for (QLineEdit* e : {ui_->DBEdCO_CASASSAIDA, ui_->DBEdCO_CASASENTRADA})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { CasasDecimaisExit(e); });
    connect(ui_->edLimiteLog, &QLineEdit::editingFinished, this, &TfrmCadCodigos::edLimiteLogExit);
    connect(ui_->RzDBSpinEdit1, &QSpinBox::editingFinished, this, &TfrmCadCodigos::RzDBSpinEdit1Exit);
    connect(ui_->DBChBoCO_EPPME, &QCheckBox::toggled, this, &TfrmCadCodigos::DBChBoCO_EPPMEClick);
    // Fires on each change of the text, including one made by the folder button; atualizarRotulos
    // blocks it while it shows the stored path.
    connect(ui_->EdDirImportNF, &QLineEdit::textChanged, this, &TfrmCadCodigos::EdDirImportNFChange);
    // The key filter for the cost centre mask; eventFilter passes the keys on to
    // RxDBCalcEdit1KeyPress.
    ui_->RxDBCalcEdit1->installEventFilter(this);
    connect(ui_->BtnFatorICMS, &QPushButton::clicked, this, &TfrmCadCodigos::BtnFatorICMSClick);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TfrmCadCodigos::BitBtn1Click);
    connect(ui_->BitBtn3, &QPushButton::clicked, this, &TfrmCadCodigos::BitBtn3Click);
    connect(ui_->BtnDirImportNF, &QToolButton::clicked, this, [this] {
        // A cancelled dialog returns an empty string, and the path already in the edit is then
        // kept.
        const QString pasta = QFileDialog::getExistingDirectory(this, QString(), ui_->EdDirImportNF->text());
        if (!pasta.isEmpty())
            ui_->EdDirImportNF->setText(pasta);
    });
    connect(ui_->BtnDirAtualizacao, &QToolButton::clicked, this, [this] {
        const QString pasta =
            QFileDialog::getExistingDirectory(this, QString(), ui_->EdDirAtualizacao->text());
        if (!pasta.isEmpty())
            ui_->EdDirAtualizacao->setText(pasta);
    });
    connect(ui_->BtnArquivoOrdalo, &QToolButton::clicked, this, [this] {
        const QString arquivo = ordalo::escolherArquivo(this, ui_->EdArquivoOrdalo->text());
        if (!arquivo.isEmpty())
            ui_->EdArquivoOrdalo->setText(arquivo);
    });
}

// Connects a group box of radio buttons to a column. The buttons are found by group name and
// index, such as DBRadioGroupCO_NFE_0, and the index becomes the button id, so id and list
// position always agree. One button per value must exist on the page.
void TfrmCadCodigos::ligarRadio(const char* grupo, const QString& campo, const QVariantList& valores)
{
    auto* caixa = findChild<QGroupBox*>(QString::fromLatin1(grupo));
    auto* g = new QButtonGroup(this);
    for (int i = 0; i < valores.size(); ++i) {
        auto* b =
            caixa->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(QString::fromLatin1(grupo)).arg(i));
        g->addButton(b, i);
    }
    radios_.push_back({g, campo, valores});
    // idClicked comes from a click and not from setChecked, so mostrarRadios can move the marks
    // without writing to the row.
    connect(g, &QButtonGroup::idClicked, this, [this, campo, valores](int id) {
        // With no row to write to, the click is undone by showing the stored state again, which
        // here means no button marked.
        if (!QuCodigo->isOpen() || (QuCodigo->isEmpty() && !editando())) {
            mostrarRadios();
            return;
        }
        try {
            // A click on a row that is only being shown starts the edit first; a failure in either
            // step is shown to the user and goes no further.
            if (!QuCodigo->isEditing())
                QuCodigo->edit();
            QuCodigo->setValue(campo, valores.at(id));
        } catch (const std::exception& e) {
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
        }
    });
}

void TfrmCadCodigos::mostrarRadios()
{
    // A row under insertion counts as present even while the data set still reports itself empty.
    const bool temLinha = QuCodigo->isOpen() && (!QuCodigo->isEmpty() || editando());
    for (const Radio& r : radios_) {
        const QVariant v = temLinha ? QuCodigo->value(r.campo) : QVariant();
        const QString valor = v.isNull() ? QString() : v.toString().trimmed();
        // An exclusive group refuses to uncheck its marked button. Exclusivity is lifted for the
        // loop so that a null or unlisted value can leave the whole group unmarked.
        r.grupo->setExclusive(false);
        // Compared as text, because some lists hold strings and others integers: a stored 2 in
        // CO_NFE equals the second entry of {1, 2} and marks button 1.
        for (int i = 0; i < r.valores.size(); ++i)
            r.grupo->button(i)->setChecked(!valor.isEmpty() && r.valores.at(i).toString() == valor);
        r.grupo->setExclusive(true);
    }
    // Without a row the type is taken as 1, the same value a new record starts with.
    const QVariant tipo = temLinha ? QuCodigo->value(QStringLiteral("NFE_TIPO_EMISSAO")) : QVariant(1);
    ui_->GbContigencia->setEnabled(!ConfiguratorRules::emissaoNormal(tipo));
    const QVariant data = temLinha ? QuCodigo->value(QStringLiteral("NFE_DT_CONTIGENCIA")) : QVariant();
    ui_->DBEdNFE_DT_CONTIGENCIA->setText(
        data.isNull() ? QString() : data.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

QString TfrmCadCodigos::empresaAtual() const
{
    return configuracaoEmpresa().CECODEMP;
}

QString TfrmCadCodigos::empresaRecDesp() const
{
    // Revenue and expense codes may be kept under another company's registry, so their lookups use
    // this code and not empresaAtual().
    return ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD);
}

bool TfrmCadCodigos::editando() const
{
    return QuCodigo->isEditing();
}

void TfrmCadCodigos::escreverCampo(const QString& campo, const QVariant& valor)
{
    // Outside editing this does nothing. Searches rely on it: they run sair even when the row is
    // only being shown, which may change the texts on screen but not the row.
    if (editando())
        QuCodigo->setValue(campo, valor);
}

void TfrmCadCodigos::ligarCodigos()
{
    auto novo = [this](const char* coluna) {
        auto c = std::make_unique<Codigo>();
        c->coluna = QString::fromLatin1(coluna);
        c->edit = findChild<QLineEdit*>(QStringLiteral("Ed") + c->coluna);
        c->rotulo = findChild<QLabel*>(QStringLiteral("Lb") + c->coluna);
        c->botao = findChild<QToolButton*>(QStringLiteral("Bt") + c->coluna);
        Codigo* p = c.get();
        // The vector holds pointers, so the Codigo objects stay where they are when it grows, and
        // the raw pointer captured by each closure remains valid as long as the entry does.
        codigos_.push_back(std::move(c));
        return p;
    };
    // A database error gives the same empty result as an unknown code, so the closures have a
    // single not-found case to handle.
    const auto achar = [](const LinkTable& t, const QString& codigo) -> std::optional<LinkRow> {
        try {
            return LinkLookup::porCodigo(t, codigo);
        } catch (const db::DatabaseError&) {
            return std::nullopt;
        }
    };
    // The same rule for the opposite direction: a failed read leaves the edit and label at their
    // empty state instead of breaking the display of the row.
    const auto pelaChave = [](const LinkTable& t, const QVariant& chave) -> std::optional<LinkRow> {
        try {
            return LinkLookup::porChave(t, chave);
        } catch (const db::DatabaseError&) {
            return std::nullopt;
        }
    };

    // The ten settlement codes: "999.999", unknown codes stored as 0.
    const std::pair<const char*, bool> liquidacao[] = {{"CO_JURRECEITA", true},  {"CO_MULRECEITA", true},
                                                       {"CO_CORRECEITA", true},  {"CO_DESRECEITA", true},
                                                       {"CO_SLDRECEITA", true},  {"CO_JURDESPESA", false},
                                                       {"CO_MULDESPESA", false}, {"CO_CORDESPESA", false},
                                                       {"CO_DESDESPESA", false}, {"CO_SLDDESPESA", false}};
    for (const auto& [coluna, receita] : liquidacao) {
        Codigo* c = novo(coluna);
        c->edit->setInputMask(QStringLiteral("999.999;_"));
        // Copied into a plain variable because a structured binding cannot be captured by a lambda
        // in C++17.
        const bool rec = receita;
        // Built on each call, so the lookup follows the company configured at that moment and not
        // the one at construction.
        const auto tabela = [this, rec] {
            return rec ? ConfiguratorService::receitas(empresaRecDesp())
                       : ConfiguratorService::despesas(empresaRecDesp());
        };
        // The text is first put into the form codigoDuplo returns, then looked up. An unknown code
        // clears the label and stores 0 without a message.
        c->sair = [this, c, tabela, achar] {
            const QString codigo = LinkLookup::codigoDuplo(c->edit->text());
            c->edit->setText(codigo);
            const auto r = achar(tabela(), codigo);
            c->rotulo->setText(r ? r->descricao : QString());
            escreverCampo(c->coluna, r ? r->chave.toInt() : 0);
        };
        // A key without a match shows "000.000", the counterpart of the stored 0. An empty data
        // set outside insertion is looked up with a null key.
        c->mostrar = [this, c, tabela, pelaChave] {
            const auto r = pelaChave(
                tabela(), QuCodigo->isEmpty() && !editando() ? QVariant() : QuCodigo->value(c->coluna));
            c->edit->setText(r ? r->codigo : QStringLiteral("000.000"));
            c->rotulo->setText(r ? r->descricao : QString());
        };
        c->pesquisar = [this, c, rec] {
            QString codigo, registro;
            if (rec)
                ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, empresaRecDesp(), registro);
            else
                ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresaRecDesp(), registro);
            // A cancelled search leaves the code blank, and then neither the edit nor the row
            // changes.
            if (!codigo.trimmed().isEmpty()) {
                c->edit->setText(codigo.trimmed());
                c->sair();
            }
        };
    }

    // Title types: four digits, looked up in the company (the cheque type in
    // the row's own company).
    for (const char* coluna : {"TP_REGISTRO_PAGAR", "TP_REGISTRO_RECEBER", "TP_REGISTRO_EMISSAO_CHEQUE"}) {
        Codigo* c = novo(coluna);
        c->edit->setMaxLength(4);
        const bool cheque = QLatin1String(coluna) == QLatin1String("TP_REGISTRO_EMISSAO_CHEQUE");
        // Only the cheque type looks at the row: its CECODEMP decides the company when filled in,
        // otherwise the current company does, as for the other two types.
        const auto empresa = [this, cheque] {
            const QString daLinha = QuCodigo->isOpen() && (editando() || !QuCodigo->isEmpty())
                                        ? QuCodigo->value(QStringLiteral("CECODEMP")).toString().trimmed()
                                        : QString();
            return cheque && !daLinha.isEmpty() ? daLinha : empresaAtual();
        };
        // While editing, "7" becomes "0007" before the lookup, and text that is no number becomes
        // blank. A blank code stores null quietly; an unknown one also stores null, but shows a
        // message, empties the edit and takes the focus back.
        c->sair = [this, c, empresa, achar] {
            if (editando())
                c->edit->setText(zeros(c->edit->text(), 4));
            const QString codigo = c->edit->text().trimmed();
            const auto r = achar(ConfiguratorService::tipos(empresa()), codigo);
            if (r) {
                c->rotulo->setText(r->descricao);
                escreverCampo(c->coluna, r->chave);
                return;
            }
            c->rotulo->clear();
            escreverCampo(c->coluna, QVariant());
            if (!codigo.isEmpty()) {
                MessageService::error(legenda(), QString::fromUtf8("Tipo não Encontrado."));
                c->edit->clear();
                c->edit->setFocus();
            }
        };
        c->mostrar = [this, c, empresa, pelaChave] {
            const auto r = pelaChave(ConfiguratorService::tipos(empresa()),
                                     QuCodigo->isEmpty() ? QVariant() : QuCodigo->value(c->coluna));
            c->edit->setText(r ? r->codigo : QString());
            c->rotulo->setText(r ? r->descricao : QString());
        };
        c->pesquisar = [this, c] {
            QString codigo, registro;
            ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, empresaAtual(), QStringLiteral("S"),
                             registro);
            if (!codigo.trimmed().isEmpty()) {
                c->edit->setText(codigo.trimmed());
                c->sair();
            }
        };
    }

    // Tax expense codes "999-999", in the revenue and expense registry
    // company like the settlement codes.
    for (const char* coluna : {"DS_REGISTROPIS", "DS_REGISTROCOFINS", "DS_REGISTROIRRF"}) {
        Codigo* c = novo(coluna);
        c->edit->setInputMask(QStringLiteral("999-999;_"));
        // The registry writes these codes with a dot and the edit shows a dash, so "012.003"
        // appears as "012-003". Lookups go through the dotted form and the result is turned back
        // for display.
        const auto traco = [](const QString& duplo) {
            return QString(duplo).replace(QLatin1Char('.'), QLatin1Char('-'));
        };
        c->sair = [this, c, achar, traco] {
            QString texto = c->edit->text();
            // The input mask keeps its dash in text() even when nothing is typed, so the dash is
            // removed before testing for blank; without this a blank edit would be looked up as a
            // code.
            if (texto.remove(QLatin1Char('-')).trimmed().isEmpty()) {
                escreverCampo(c->coluna, QVariant());
                c->rotulo->clear();
                return;
            }
            const QString duplo =
                LinkLookup::codigoDuplo(QString(c->edit->text()).replace(QLatin1Char('-'), QLatin1Char('.')));
            const auto r = achar(ConfiguratorService::despesas(empresaRecDesp()), duplo);
            if (r) {
                c->edit->setText(traco(duplo));
                c->rotulo->setText(r->descricao);
                escreverCampo(c->coluna, r->chave);
                return;
            }
            // Unlike the title types, the wrong code stays in the edit for correction while the
            // row gets null.
            MessageService::warning(QString(), QString::fromUtf8("Código não cadastrado."));
            c->edit->setFocus();
            escreverCampo(c->coluna, QVariant());
            c->rotulo->clear();
        };
        c->mostrar = [this, c, pelaChave, traco] {
            const auto r = pelaChave(ConfiguratorService::despesas(empresaRecDesp()),
                                     QuCodigo->isEmpty() ? QVariant() : QuCodigo->value(c->coluna));
            c->edit->setText(r ? traco(r->codigo) : QString());
            c->rotulo->setText(r ? r->descricao : QString());
        };
        c->pesquisar = [this, c, traco] {
            QString codigo, registro;
            ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresaRecDesp(), registro);
            if (!codigo.trimmed().isEmpty()) {
                c->edit->setText(traco(LinkLookup::codigoDuplo(codigo.trimmed())));
                c->sair();
            }
        };
    }

    // The default operation nature: a blank edit stores 0.
    {
        Codigo* c = novo("NO_REGISTRO");
        c->edit->setMaxLength(6);
        // Blank stores 0, not null. An unknown code does not write to the row: the edit is emptied
        // and focused, and leaving it blank afterwards stores 0.
        c->sair = [this, c, achar] {
            const QString codigo = c->edit->text().trimmed();
            if (codigo.isEmpty()) {
                escreverCampo(c->coluna, 0);
                c->rotulo->clear();
                return;
            }
            const auto r = achar(ConfiguratorService::naturezas(), codigo);
            if (r) {
                c->rotulo->setText(r->descricao);
                escreverCampo(c->coluna, r->chave);
                return;
            }
            MessageService::error(legenda(), QString::fromUtf8("Natureza da Operação não Encontrado."));
            c->rotulo->clear();
            c->edit->clear();
            c->edit->setFocus();
        };
        c->mostrar = [this, c, pelaChave] {
            const auto r = pelaChave(ConfiguratorService::naturezas(),
                                     QuCodigo->isEmpty() ? QVariant() : QuCodigo->value(c->coluna));
            c->edit->setText(r ? r->codigo : QString());
            c->rotulo->setText(r ? r->descricao : QString());
        };
        c->pesquisar = [c] {
            QString codigo, registro;
            ui::PesquisaNaturezaOperacao(QStringLiteral("TfrmCadNfop"), codigo, registro);
            if (!codigo.trimmed().isEmpty()) {
                c->edit->setText(codigo.trimmed());
                c->sair();
            }
        };
    }

    // The final consumer and the tax-payment supplier: five-digit reduced codes.
    {
        Codigo* c = novo("CFCODIGO");
        c->edit->setMaxLength(5);
        const auto tabela = [] {
            return ConfiguratorService::clientes(ui::empresaDoCadastro(configuracaoEmpresa().EM_CLIENTECOD));
        };
        // Three outcomes: blank or non-numeric text stores null, a known code stores its key, and
        // an unknown one stores 0 without a message. In the last case the padded code stays
        // visible, so "123" is shown as "00123" beside an empty label.
        c->sair = [this, c, tabela, achar] {
            const QString codigo = zeros(c->edit->text(), 5);
            if (codigo.isEmpty()) {
                c->edit->clear();
                c->rotulo->clear();
                escreverCampo(c->coluna, QVariant());
                return;
            }
            const auto r = achar(tabela(), codigo);
            escreverCampo(c->coluna, r ? r->chave.toInt() : 0);
            c->edit->setText(r ? r->codigo : codigo);
            c->rotulo->setText(r ? r->descricao : QString());
        };
        c->mostrar = [this, c, tabela, pelaChave] {
            const auto r = pelaChave(tabela(), QuCodigo->isEmpty() ? QVariant() : QuCodigo->value(c->coluna));
            c->edit->setText(r ? r->codigo : QString());
            c->rotulo->setText(r ? r->descricao : QString());
        };
        c->pesquisar = [this, c] {
            // This search opens only during editing, while the searches of the other codes also
            // open on a row being shown.
            if (!editando())
                return;
            QString codigo, registro;
            ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo,
                                        ui::empresaDoCadastro(configuracaoEmpresa().EM_CLIENTECOD), QString(),
                                        registro);
            if (!codigo.trimmed().isEmpty()) {
                c->edit->setText(codigo.trimmed());
                c->sair();
            }
        };
    }
    {
        Codigo* c = novo("CFCODIGO_RECO");
        c->edit->setMaxLength(5);
        const auto tabela = [] {
            return ConfiguratorService::fornecedores(
                ui::empresaDoCadastro(configuracaoEmpresa().EM_FORNECEDORCOD));
        };
        c->sair = [this, c, tabela, achar] {
            if (ui::IgnorarValidacao(c->edit))
                return;
            // Tested before padding, so a blank supplier stores null without the warning that an
            // unknown one brings.
            if (c->edit->text().trimmed().isEmpty()) {
                escreverCampo(c->coluna, QVariant());
                c->rotulo->clear();
                return;
            }
            const QString codigo = zeros(c->edit->text(), 5);
            const auto r = achar(tabela(), codigo);
            if (!r) {
                MessageService::warning(legenda(), QString::fromUtf8("Fornecedor não cadastrado."));
                escreverCampo(c->coluna, QVariant());
                c->rotulo->clear();
                return;
            }
            escreverCampo(c->coluna, r->chave);
            c->edit->setText(r->codigo);
            c->rotulo->setText(r->descricao);
        };
        c->mostrar = [this, c, tabela, pelaChave] {
            const auto r = pelaChave(tabela(), QuCodigo->isEmpty() ? QVariant() : QuCodigo->value(c->coluna));
            c->edit->setText(r ? r->codigo : QString());
            c->rotulo->setText(r ? r->descricao : QString());
        };
        c->pesquisar = [this, c] {
            QString codigo, registro;
            // The search window takes the focus from the edit, which would emit editingFinished
            // and validate the old text behind the dialog. Blocking the signals prevents that;
            // sair is called directly once a code was chosen.
            c->edit->blockSignals(true);
            ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), codigo,
                                           ui::empresaDoCadastro(configuracaoEmpresa().EM_FORNECEDORCOD),
                                           registro);
            c->edit->blockSignals(false);
            if (!codigo.trimmed().isEmpty()) {
                c->edit->setText(codigo.trimmed());
                c->sair();
                kv::ui::avancarCampo(this);
            }
        };
    }

    // The inventory adjustment: a movement type of kind 'A'.
    {
        Codigo* c = novo("CO_AJUSTE");
        c->edit->setMaxLength(5);
        // Here the typed code is the key itself, so the row stores it as a number instead of a key
        // taken from a lookup row. A code that is missing or of a kind other than "A" is refused,
        // the edit is emptied and the stored value stays as it was.
        c->sair = [this, c] {
            const QString codigo = c->edit->text().trimmed();
            if (codigo.isEmpty()) {
                c->rotulo->clear();
                escreverCampo(c->coluna, QVariant());
                return;
            }
            const auto tipo = ConfiguratorService::tipoMovimento(codigo);
            if (!tipo || tipo->tipo != QLatin1String("A")) {
                MessageService::information(QString(), QString::fromUtf8("Tipo de movimentação inválida!"));
                c->edit->clear();
                c->rotulo->clear();
                c->edit->setFocus();
                return;
            }
            if (tipo->descricao.isEmpty()) {
                MessageService::information(QString(), QString::fromUtf8("Código não encontrado!"));
                c->edit->clear();
                c->rotulo->clear();
                return;
            }
            c->rotulo->setText(tipo->descricao);
            escreverCampo(c->coluna, codigo.toInt());
        };
        c->mostrar = [this, c] {
            const QVariant chave = QuCodigo->isEmpty() ? QVariant() : QuCodigo->value(c->coluna);
            // A null key is not looked up at all and shows as blank.
            const auto tipo = chave.isNull() ? std::nullopt : ConfiguratorService::tipoMovimento(chave);
            c->edit->setText(tipo ? chave.toString() : QString());
            c->rotulo->setText(tipo ? tipo->descricao : QString());
        };
        c->pesquisar = [c] {
            QString codigo, registro;
            ui::PesquisaTipoMovimentoAjuste(QStringLiteral("TfrmEstoque_Mov_Tipo"), codigo, registro);
            if (registro.trimmed().isEmpty()) {
                c->edit->clear();
                return;
            }
            // Takes registro and not codigo from the search, because this edit works with the key.
            c->edit->setText(registro.trimmed());
            c->sair();
        };
    }

    for (const auto& c : codigos_) {
        Codigo* p = c.get();
        // Leaving an edit validates only while editing, so moving the focus over a shown row
        // brings no messages. The button and F2 call pesquisar directly and leave that decision to
        // each closure.
        connect(p->edit, &QLineEdit::editingFinished, this, [this, p] {
            if (editando())
                p->sair();
        });
        if (p->botao)
            connect(p->botao, &QToolButton::clicked, this, [p] { p->pesquisar(); });
        registrarPesquisaF2(p->edit, [p] { p->pesquisar(); });
    }
}

void TfrmCadCodigos::mostrarCodigos()
{
    for (const auto& c : codigos_)
        c->mostrar();
}

void TfrmCadCodigos::aplicarMascarasContabeis()
{
    QString mascara;
    // A failed read is reported and leaves the mask empty, which selects the digits-only rule
    // below, so the form still opens.
    try {
        mascara = ConfiguratorService::mascaraGrupoContabil(empresaReg_);
    } catch (const std::exception& e) {
        MessageService::error(QString(), QString::fromUtf8(e.what()));
    }
    for (const char* c : {"CO_GRUPOCONTABILCLIENTE", "CO_GRUPOCONTABILFORNECEDOR"}) {
        const QString coluna = QString::fromLatin1(c);
        QuCodigo->setEditMask(coluna, mascara);
        // Without the chart's mask the group is typed as its digits alone.
        auto* edit = findChild<QLineEdit*>(QStringLiteral("DBEd") + coluna);
        // A mask brings its own format, so any validator set earlier by ligarCampos is removed.
        // This is why the method has to run after it. Without a mask up to 15 digits are accepted.
        edit->setValidator(mascara.isEmpty() ? new QRegularExpressionValidator(
                                                   QRegularExpression(QStringLiteral("[0-9]{0,15}")), edit)
                                             : nullptr);
    }
}

void TfrmCadCodigos::abrirLinha()
{
    try {
        // The company code is the key of the row. Closing and reopening the factor table makes the
        // grid read it again, and an error in either step is shown without stopping the form.
        LocalizarRegistro(empresaAtual());
        QuFatorICMS->close();
        QuFatorICMS->open();
    } catch (const std::exception& e) {
        MessageService::error(QString(), QString::fromUtf8(e.what()));
    }
}

void TfrmCadCodigos::mostrarFalhaGravar(bool inclusao, const QString&)
{
    // The database text is left out on purpose of the signature; the user sees a general sentence
    // chosen by whether the row was new.
    MessageService::error(legenda(), inclusao
                                         ? QString::fromUtf8("Não foi possível gravar este registro no momento.")
                                         : QString::fromUtf8("Não foi possível alterar este registro no momento."));
}

void TfrmCadCodigos::atualizarRotulos()
{
    // Codes reach the row only when their edit is left, so showing them again during editing would
    // overwrite one that is still being typed.
    if (!editando())
        mostrarCodigos();
    mostrarRadios();
    const bool temLinha = QuCodigo->isOpen() && (!QuCodigo->isEmpty() || editando());
    ui_->GbEPPME->setEnabled(temLinha &&
                             ConfigurationRecord::flag(QuCodigo->value(QStringLiteral("CO_EPPME"))));
    const bool limite =
        temLinha && ConfigurationRecord::flag(QuCodigo->value(QStringLiteral("CO_NFSAIDAITENS_LIMITE")));
    ui_->DBEdCO_NFSAIDAITENS->setEnabled(limite);
    // setText would emit textChanged and send the path straight back into the row through
    // EdDirImportNFChange.
    ui_->EdDirImportNF->blockSignals(true);
    ui_->EdDirImportNF->setText(temLinha ? QuCodigo->value(QStringLiteral("CO_CAMINHO_IMPORTACAO")).toString()
                                         : QString());
    ui_->EdDirImportNF->blockSignals(false);
    // Keeps the shown number between 1 and 5: a null or 0 appears as 1 and a 9 appears as 5. The
    // row itself is not changed here.
    ui_->RzDBSpinEdit1->setValue(
        temLinha ? std::clamp(QuCodigo->value(QStringLiteral("CO_NFSAIDACARIMBOS")).toInt(), 1, 5) : 1);
    // The history lines are written to the row only by gravarLinhas at saving, so a reload during
    // editing would discard what was typed.
    if (!editando())
        carregarLinhas();
    PartidaSimplesClick();
}

void TfrmCadCodigos::aplicarEstado()
{
    const db::DataSet::State estado = QuCodigo->state();
    const bool temLinha = QuCodigo->isOpen() && !QuCodigo->isEmpty();
    // ConfiguratorRules makes the decision from the state, the presence of a row and the user's
    // rights; this method only applies it. Tabs are found by caption, so a renamed tab must be
    // renamed in those rules too.
    const ConfiguratorRules::Controles c = ConfiguratorRules::controles(estado, temLinha, direitos());
    TBtnIncluir->setEnabled(c.incluir);
    TBtnEditar->setEnabled(c.editar);
    BtnGravar->setEnabled(c.gravar);
    BtnCancelar->setEnabled(c.cancelar);
    BtnSair->setEnabled(c.sair);
    ui_->BitBtn3->setEnabled(c.importar);
    for (int i = 0; i < PaCoPadrao->count(); ++i)
        PaCoPadrao->widget(i)->setEnabled(c.abas.value(PaCoPadrao->tabText(i)));
}

void TfrmCadCodigos::showEvent(QShowEvent* event)
{
    TKvRegistryForm::showEvent(event);
    // Each time the form is shown it returns to the first tab and subtab. The state is applied
    // after the base class has handled the event, so these button rules have the last word.
    mostrarAba(QStringLiteral("Financeiro"));
    ui_->PaCoIntegracao->setCurrentIndex(0);
    aplicarEstado();
}

void TfrmCadCodigos::mostrarAba(const QString& aba)
{
    // A caption that matches no tab leaves the current one in place.
    for (int i = 0; i < PaCoPadrao->count(); ++i)
        if (PaCoPadrao->tabText(i) == aba)
            PaCoPadrao->setCurrentIndex(i);
}

void TfrmCadCodigos::focarCampo(const QString& campo)
{
    QWidget* w = nullptr;
    if (campo == QLatin1String("DBGrid1"))
        w = ui_->DBGrid1;
    else if (auto* e = findChild<QLineEdit*>(QStringLiteral("Ed") + campo))
        w = e;
    else
        w = findChild<QLineEdit*>(QStringLiteral("DBEd") + campo);
    if (w && w->isEnabled())
        w->setFocus();
}

void TfrmCadCodigos::novoRegistro()
{
    mostrarAba(QStringLiteral("Financeiro"));
    QuCodigo->setValue(QStringLiteral("CO_ALTERAR_NUMERO_AVISO"), QStringLiteral("N"));
}

void TfrmCadCodigos::TBtnEditarCodigosClick()
{
    if (!direitos().Editar)
        return;
    // A company without a row cannot be edited, so the same button starts an insertion instead.
    if (!QuCodigo->isOpen() || QuCodigo->isEmpty()) {
        TBtnIncluirClick();
        return;
    }
    TBtnEditarClick();
    // The base method may return without entering edit mode, and the writes below are valid only
    // inside one.
    if (!editando())
        return;
    try {
        mostrarAba(QStringLiteral("Financeiro"));
        QuCodigo->setValue(QStringLiteral("CO_RETENCAOIMPFONTE"), QStringLiteral("3"));
        codigos_.front()->edit->setFocus();
    } catch (const std::exception& e) {
        MessageService::error(QString(), QString::fromUtf8(e.what()));
    }
}

bool TfrmCadCodigos::validar()
{
    ConfiguratorRules::Gravacao g;
    try {
        // The factors are counted in the database and the grid is read again, so the rule and the
        // list on screen rest on fresh data. If that read fails, the save is refused.
        g.fatoresIcms = ConfiguratorService::contarFatoresIcms();
        QuFatorICMS->close();
        QuFatorICMS->open();
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return false;
    }
    // These four are checked as the codes shown in the edits, not as the keys in the row, because
    // a settlement code that was not found is stored as 0.
    const auto texto = [this](const char* coluna) {
        return findChild<QLineEdit*>(QStringLiteral("Ed") + QString::fromLatin1(coluna))->text();
    };
    g.juroReceita = texto("CO_JURRECEITA");
    g.descontoReceita = texto("CO_DESRECEITA");
    g.juroDespesa = texto("CO_JURDESPESA");
    g.descontoDespesa = texto("CO_DESDESPESA");
    for (int i = 1; i <= 4; ++i) {
        g.seriesMercantis << QuCodigo->value(QStringLiteral("CO_SERIEM%1").arg(i)).toString();
        g.seriesServico << QuCodigo->value(QStringLiteral("CO_SERIES%1").arg(i)).toString();
    }
    const auto falha = ConfiguratorRules::validarGravacao(g);
    if (!falha)
        return true;
    MessageService::error(legenda(), falha->mensagem);
    // The message is always shown, but the jump to the field is skipped when the factor grid is at
    // fault and its group is disabled, as the user could do nothing there.
    if (falha->campo != QLatin1String("DBGrid1") || ui_->GbFatorICMS->isEnabled()) {
        mostrarAba(falha->aba);
        focarCampo(falha->campo);
    }
    return false;
}

void TfrmCadCodigos::antesDoPost(db::Transaction& transaction)
{
    // The history texts must be in the row before prepararGravacao works on it, or the post would
    // carry the old ones.
    gravarLinhas();
    ConfiguratorService::prepararGravacao(*QuCodigo, transaction, empresaAtual());
}

QVariant TfrmCadCodigos::chaveAposGravar(bool)
{
    // The table holds one row per company, so the company code finds the row again for an
    // insertion and an update alike.
    return empresaAtual();
}

void TfrmCadCodigos::aposGravar(bool)
{
    try {
        const QVariant daLinha = QuCodigo->isOpen() && !QuCodigo->isEmpty()
                                     ? QuCodigo->value(QStringLiteral("CECODEMP"))
                                     : QVariant();
        // Passes the saved company on to the configuration in memory. The row is already stored at
        // this point, so a failure here is reported and does not undo the save.
        ConfiguratorService::atualizarConfiguracao(configuracaoEmpresa(), empresaAtual(), daLinha);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    aplicarEstado();
}

// Edits with their own rules.

void TfrmCadCodigos::escolher(QLineEdit* edit, const QStringList& linhas, const QString& campo)
{
    // The flag stops a second dialog from opening over the first. The exit handlers of both layout
    // edits test it too, because the dialog takes the focus and makes the edit signal that it was
    // left.
    if (escolhendo_ || !editando())
        return;
    escolhendo_ = true;
    QString linha;
    // When this function is set it supplies the line and no dialog is opened.
    if (escolherLayout) {
        linha = escolherLayout(linhas, edit);
    } else {
        TFSelOp dialogo(linhas, this);
        // Places the dialog at the top right corner of the edit, in screen coordinates.
        dialogo.move(edit->mapToGlobal(QPoint(edit->width(), 0)));
        if (ModalRunner::exec(dialogo) == QDialog::Accepted)
            linha = dialogo.escolhida();
    }
    escolhendo_ = false;
    const QString numero = ConfiguratorRules::layoutDaLinha(linha);
    // A dialog closed without a choice leaves the line empty; the row is written only when a
    // layout number came out of it.
    if (!numero.isEmpty())
        QuCodigo->setValue(campo, numero);
}

void TfrmCadCodigos::DBEdit5KeyDown()
{
    escolher(ui_->DBEdit5, ConfiguratorRules::linhasLayoutMercantil(), QStringLiteral("CO_CODIGO_LAYOUT_NF"));
}

void TfrmCadCodigos::DBEdit6KeyDown()
{
    escolher(ui_->DBEdit6, ConfiguratorRules::linhasLayoutServico(),
             QStringLiteral("CO_CODIGO_LAYOUT_NF_SERVICO"));
}

void TfrmCadCodigos::verificarLayoutMercantil(QLineEdit* voltar)
{
    int proposta = 0;
    const QString layout = ui_->DBEdit5->text().trimmed();
    if (layout.isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Layout não Preechido"));
    } else {
        // The layout brings the number of items it holds plus values for other columns. Those
        // other values are written at once, while the item count needs the user's consent below.
        const auto p = ConfigurationRecord::layoutMercantil(layout);
        proposta = p.itens;
        for (auto it = p.tambem.cbegin(); it != p.tambem.cend(); ++it)
            QuCodigo->setValue(it.key(), it.value());
    }
    // The question appears only when the numbers differ. With 20 proposed and 15 in the row, Yes
    // stores 20 and No keeps 15; with 20 in both nothing is asked.
    if (proposta != QuCodigo->value(QStringLiteral("CO_NFSAIDAITENS")).toInt() &&
        MessageService::question(
            legenda(), QString::fromUtf8("A quantidade de itens está incorreta, deseja que o sistema "
                                         "sugira a quantidade?")) == MessageButton::Yes)
        QuCodigo->setValue(QStringLiteral("CO_NFSAIDAITENS"), proposta);
    voltar->setFocus();
}

void TfrmCadCodigos::DBEdit5Exit()
{
    if (editando() && !escolhendo_ && !ui::IgnorarValidacao(ui_->DBEdit5))
        verificarLayoutMercantil(ui_->DBEdit5);
}

void TfrmCadCodigos::DBEdit6Exit()
{
    // A blank service layout is accepted without a check, unlike the goods layout, which reports a
    // blank one.
    if (!editando() || escolhendo_ || ui_->DBEdit6->text().trimmed().isEmpty() ||
        ui::IgnorarValidacao(ui_->DBEdit6))
        return;
    const int proposta = ConfigurationRecord::itensLayoutServico(ui_->DBEdit6->text());
    if (proposta != QuCodigo->value(QStringLiteral("CO_ITENSNF_SERVICO")).toInt() &&
        MessageService::question(
            legenda(), QString::fromUtf8("A quantidade de itens está incorreta, deseja que o sistema "
                                         "sugira a quantidade?")) == MessageButton::Yes)
        QuCodigo->setValue(QStringLiteral("CO_ITENSNF_SERVICO"), proposta);
    ui_->DBEdit6->setFocus();
}

void TfrmCadCodigos::ck_Lim_Itens_NFClick()
{
    if (!editando() || ui::IgnorarValidacao(ui_->ck_Lim_Itens_NF))
        return;
    // The edit must be enabled before the check, because verificarLayoutMercantil ends by focusing
    // it and a disabled widget takes no focus. With the limit switched off, the focus goes to the
    // layout instead.
    ui_->DBEdCO_NFSAIDAITENS->setEnabled(ui_->ck_Lim_Itens_NF->isChecked());
    verificarLayoutMercantil(ui_->ck_Lim_Itens_NF->isChecked() ? ui_->DBEdCO_NFSAIDAITENS : ui_->DBEdit5);
}

void TfrmCadCodigos::CasasDecimaisExit(QLineEdit* edit)
{
    // Going to the Cancel button skips the check, so the user can abandon the edit with an invalid
    // number still in the field.
    if (BtnCancelar->hasFocus() || ConfiguratorRules::casasDecimaisValidas(edit->text()))
        return;
    MessageService::warning(legenda(), QString::fromUtf8("Quantidade de casas inválida. Digite novamente."));
    edit->setFocus();
}

void TfrmCadCodigos::edLimiteLogExit()
{
    if (!editando() || ConfiguratorRules::limiteLogValido(ui_->edLimiteLog->text()))
        return;
    MessageService::information(legenda(), QString::fromUtf8("O valor mínimo a ser informado é 100."));
    ui_->edLimiteLog->setFocus();
}

void TfrmCadCodigos::RzDBSpinEdit1Exit()
{
    // The spin box has no binder, so its number enters the row when the box is left and not while
    // it is being changed.
    escreverCampo(QStringLiteral("CO_NFSAIDACARIMBOS"), ui_->RzDBSpinEdit1->value());
}

void TfrmCadCodigos::DBChBoCO_EPPMEClick()
{
    ui_->GbEPPME->setEnabled(ui_->DBChBoCO_EPPME->isChecked());
}

void TfrmCadCodigos::DBRadioGroup7Change()
{
    if (!editando())
        return;
    // Reads the type from the row and not from the button: the handler made in ligarRadio was
    // connected first, so it has already stored the new choice.
    const QVariant tipo = QuCodigo->value(QStringLiteral("NFE_TIPO_EMISSAO"));
    QuCodigo->setValue(QStringLiteral("NFE_DT_CONTIGENCIA"),
                       ConfiguratorRules::dataContingencia(tipo, QDateTime::currentDateTime()));
    // The contingency date and its group depend on the type but are not bound, so they are shown
    // again here.
    mostrarRadios();
}

void TfrmCadCodigos::EdDirImportNFChange()
{
    // The row gets at most 60 characters: a path of 75 loses its last 15 there, while the edit
    // goes on showing it in full.
    escreverCampo(QStringLiteral("CO_CAMINHO_IMPORTACAO"), ui_->EdDirImportNF->text().left(60));
}

void TfrmCadCodigos::RxDBCalcEdit1KeyPress(QKeyEvent* tecla, bool& descartar)
{
    QString t = tecla->text();
    if (t.isEmpty()) {
        descartar = tecla->key() == Qt::Key_Backspace;
        return;
    }
    QChar c = t.at(0);
    // The comma and the decimal sign of the user's locale both count as the dot that separates the
    // mask levels.
    if (c == QLocale().decimalPoint().at(0) || c == QLatin1Char(','))
        c = QLatin1Char('.');
    descartar = !ConfiguratorRules::teclaMascaraAceita(ui_->RxDBCalcEdit1->text(), c);
    // When the key was translated, the dot is inserted here and the original key is dropped;
    // otherwise the edit would receive the comma that was typed.
    if (!descartar && c != t.at(0)) {
        ui_->RxDBCalcEdit1->insert(QString(c));
        descartar = true;
    }
}

void TfrmCadCodigos::BtnFatorICMSClick()
{
    ui::openModal(this, QStringLiteral("TfrmFatorICMS"));
    try {
        // The modal form may have changed the factors, so the grid is read again once it closes.
        QuFatorICMS->close();
        QuFatorICMS->open();
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
    }
}

void TfrmCadCodigos::BitBtn1Click()
{
    ui::openModal(this, QStringLiteral("TFrmAtualizaClientes"));
}

void TfrmCadCodigos::BitBtn3Click()
{
    const users::Rights& d = direitos();
    // The import needs both rights, to add and to change.
    if (!d.Incluir || !d.Editar)
        return;
    const QString arquivo = ui_->EdArquivoOrdalo->text();
    // The focus moves to the path only when the import failed and the file does not exist, the
    // case in which the path needs correcting.
    if (!ordalo::importar(arquivo, ui_->PbImportacao, ui_->GbProgresso) && !QFileInfo::exists(arquivo))
        ui_->EdArquivoOrdalo->setFocus();
}

// The accounting history lines.

QTextEdit* TfrmCadCodigos::linhaHistorico(const QString& coluna) const
{
    // The name may come in either case because the keys are upper case; a column that is not a
    // history line gives null.
    return linhas_.value(coluna.toUpper());
}

void TfrmCadCodigos::carregarLinhas()
{
    const bool temLinha = QuCodigo->isOpen() && (!QuCodigo->isEmpty() || editando());
    // Raised so that LinhaHistoricoChange does not take the loading for typing, which could show
    // the long line notice or reformat the text midway.
    marcando_ = true;
    for (auto it = linhas_.cbegin(); it != linhas_.cend(); ++it) {
        it.value()->setPlainText(temLinha ? QuCodigo->value(it.key()).toString() : QString());
        marcarLinha(it.value());
    }
    marcando_ = false;
}

void TfrmCadCodigos::gravarLinhas()
{
    // Cuts each line to the column width, since this is the last point before the row is posted.
    for (auto it = linhas_.cbegin(); it != linhas_.cend(); ++it)
        QuCodigo->setValue(it.key(), it.value()->toPlainText().left(HistoryTemplates::kLargura));
}

void TfrmCadCodigos::marcarLinha(QTextEdit* linha)
{
    // The old value is put back at the end instead of false, so a call from inside carregarLinhas
    // does not lower the flag while the loop still needs it. Raising it matters because a change
    // of format also emits textChanged.
    const bool antes = marcando_;
    marcando_ = true;
    QTextCursor cursor = linha->textCursor();
    const int posicao = cursor.position();
    QTextCursor tudo(linha->document());
    tudo.select(QTextCursor::Document);
    QTextCharFormat normal;
    normal.setFontWeight(QFont::Normal);
    // Clears the whole line first, so a word that no longer matches the vocabulary loses its bold;
    // the matching ranges are marked afterwards.
    tudo.mergeCharFormat(normal);
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    for (const auto& t : HistoryTemplates::negritos(linha->toPlainText())) {
        QTextCursor c(linha->document());
        c.setPosition(t.inicio);
        // The range is kept inside the text: in a line of 10 characters a range starting at 6 with
        // length 8 ends at 10, as a position beyond the document would be refused.
        c.setPosition(std::min(t.inicio + t.comprimento, int(linha->toPlainText().size())),
                      QTextCursor::KeepAnchor);
        c.mergeCharFormat(negrito);
    }
    cursor.setPosition(std::min(posicao, int(linha->toPlainText().size())));
    // Without resetting the format at the cursor, text typed right after a bold word would be bold
    // too.
    cursor.setCharFormat(normal);
    linha->setTextCursor(cursor);
    linha->setCurrentCharFormat(normal);
    marcando_ = antes;
}

void TfrmCadCodigos::LinhaHistoricoChange(QTextEdit* linha)
{
    if (marcando_ || !editando())
        return;
    QString texto = linha->toPlainText();
    // Enter is caught by eventFilter, but pasted text can still bring line breaks. They are
    // removed without a space, so "ab" and "cd" on two lines become "abcd", and the result is then
    // cut to the width.
    if (texto.contains(QLatin1Char('\n')) || texto.size() > HistoryTemplates::kLargura) {
        // One line of at most 40 characters.
        texto.remove(QLatin1Char('\n'));
        marcando_ = true;
        linha->setPlainText(texto.left(HistoryTemplates::kLargura));
        linha->moveCursor(QTextCursor::End);
        marcando_ = false;
    }
    // Tests the text after the cut and only informs; the line is kept as it is.
    if (HistoryTemplates::avisoLinhaLonga(linha->toPlainText()))
        MessageService::information(legenda(), QString::fromUtf8("A descrição poderá não se fixar na linha"));
    marcarLinha(linha);
}

bool TfrmCadCodigos::aceitaArrasto(const QObject* origem) const
{
    // A drag from another program has no source object and is refused, as is one from any other
    // widget of the application.
    return origem && origem == ui_->LbLegenda;
}

void TfrmCadCodigos::soltarLegenda(QTextEdit* linha, const QString& legenda)
{
    const QString texto = HistoryTemplates::soltar(linha->toPlainText(), legenda);
    // An unchanged text means the legend was not added, and the cursor then stays where it was.
    if (texto == linha->toPlainText())
        return;
    // setPlainText emits textChanged, so while editing LinhaHistoricoChange applies the width
    // limit and the bold marks to the dropped text.
    linha->setPlainText(texto);
    linha->moveCursor(QTextCursor::End);
}

void TfrmCadCodigos::PartidaSimplesClick()
{
    for (const auto& p : HistoryTemplates::partidasSimples()) {
        const bool simples =
            findChild<QCheckBox*>(QStringLiteral("DBChBo") + QString::fromLatin1(p.coluna))->isChecked();
        for (const auto& m : HistoryTemplates::modelos()) {
            // Converted to QString because these are plain character pointers, and comparing them
            // directly would compare addresses instead of text.
            if (QString::fromUtf8(m.subaba) != QString::fromUtf8(p.subaba))
                continue;
            auto* grupo = findChild<QGroupBox*>(QStringLiteral("Gb") + QString::fromLatin1(m.prefixo));
            // With single entry checked, the debit group only changes its title, while the other
            // group of the same subtab is disabled because a single line serves the whole entry.
            if (m.debito)
                grupo->setTitle(HistoryTemplates::legendaDebito(simples));
            else
                grupo->setEnabled(!simples);
        }
    }
}

bool TfrmCadCodigos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->RxDBCalcEdit1 && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Keys that move or delete are left to the edit; the others are judged as mask characters,
        // and a refused one is swallowed by returning true.
        if (tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab &&
            tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter && tecla->key() != Qt::Key_Left &&
            tecla->key() != Qt::Key_Right && tecla->key() != Qt::Key_Delete) {
            bool descartar = false;
            RxDBCalcEdit1KeyPress(tecla, descartar);
            if (descartar)
                return true;
        }
    }
    // The history lines: no line break; drops only from the legend.
    for (auto it = linhas_.cbegin(); it != linhas_.cend(); ++it) {
        QTextEdit* linha = it.value();
        if (watched != linha && watched != linha->viewport())
            continue;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(event);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                // Enter goes to the next field, which keeps the line free of breaks.
                kv::ui::avancarCampo(this);
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Qt's drag enter and drag move events derive from QDropEvent, so one cast covers
            // both.
            auto* arrasto = static_cast<QDropEvent*>(event);
            if (aceitaArrasto(arrasto->source()))
                arrasto->acceptProposedAction();
            else
                arrasto->ignore();
            // The event ends here in either case; otherwise the QTextEdit would apply its own drag
            // rules and accept text from elsewhere.
            return true;
        }
        case QEvent::Drop: {
            auto* soltura = static_cast<QDropEvent*>(event);
            // The text comes from the legend's current item and not from the dragged data, so a
            // drop without a current item adds nothing. The event is still consumed, which keeps
            // the edit from inserting something by itself.
            if (aceitaArrasto(soltura->source()) && ui_->LbLegenda->currentItem()) {
                soltarLegenda(linha, ui_->LbLegenda->currentItem()->text());
                soltura->acceptProposedAction();
            }
            return true;
        }
        default:
            break;
        }
    }
    return TKvRegistryForm::eventFilter(watched, event);
}

}  // namespace kv::registries
