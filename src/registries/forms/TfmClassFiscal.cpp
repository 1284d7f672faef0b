/*
 * Edits a fiscal classification together with its tax rates per state. The record lives in
 * quClass, whose fields are bound to the edits of the first page; the state rows live in
 * quClassUF, which is opened by the record's CF_REGISTRO and shown in the grid of the second page.
 * Saving, cancelling and locating therefore have to treat both data sets, and the overrides here
 * add the state rows to what the base form does. Entry and exit taxes share one set of handlers,
 * told apart by ENT and SAI in field and widget names. Changes of quClass's state drive what is
 * enabled, through estadoMudou.
 */
#include "registries/forms/TfmClassFiscal.h"
#include "db/BrazilianNumber.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/ConversionError.h"
#include "registries/FiscalClassification.h"
#include "registries/TaxSituationLookups.h"
#include "registries/forms/MessageCaptions.h"
#include "registries/forms/ProductTaxSearches.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/EditableDataSetModel.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfmClassFiscal.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

// The state grid: the internal-rate flags take only S or N.
class ModeloEstados : public ui::EditableDataSetModel {
public:
    using ui::EditableDataSetModel::EditableDataSetModel;
    // The two flag columns go through simNao before they reach the data set. A text it does not
    // accept is reported and N is stored in its place, so the refused text never gets into the
    // row. Other columns, and roles other than EditRole, pass unchanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const QString campo = fieldNameAt(index.column()).toUpper();
        if (role == Qt::EditRole && (campo == QLatin1String("CF_ICMSINTERNO_CONSUMO") ||
                                     campo == QLatin1String("CF_ICMSINTERNO_REVENDA"))) {
            const auto flag = FiscalClassification::simNao(value.toString());
            if (!flag)
                MessageService::error(kSupervisor,
                                      QString::fromUtf8("Informe [S]im ou [N]ão para consumo interno."));
            return ui::EditableDataSetModel::setData(index, flag.value_or(QStringLiteral("N")), role);
        }
        return ui::EditableDataSetModel::setData(index, value, role);
    }
};

}  // namespace

// Builds the form in a fixed order: the data sets first, then the binders and handlers that use
// them, then the state page and the footer. The base gets the data set only near the end, when the
// widgets that react to it exist.
TfmClassFiscal::TfmClassFiscal(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("fmClassFiscal"), parent),
      ui_(std::make_unique<Ui::TfmClassFiscalPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QString::fromUtf8("Classificação Fiscal"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Natureza de Operação"));
    setLegendaFixa(kSupervisor);
    ui::setUpperCase(ui_->DBECF_LEGENDA);

    quClass = FiscalClassification::criarQuClass(this);
    quClassUF = FiscalClassification::criarQuClassUF(this);

    const auto ligar = [this](const QString& campo, QLineEdit* e) { new db::FieldBinder(quClass, campo, e); };
    ligar(QStringLiteral("CF_CODIGO"), ui_->DBECF_CODIGO);
    ligar(QStringLiteral("CF_DESCRICAO"), ui_->DBECF_DESCRICAO);
    ligar(QStringLiteral("CF_DESC_REDUZIDA"), ui_->DBECF_DESC_REDUZIDA);
    ligar(QStringLiteral("CF_LEGENDA"), ui_->DBECF_LEGENDA);
    ligar(QStringLiteral("CF_FATOR_CARGA_TRIB"), ui_->DBECF_FATOR_CARGA_TRIB);
    ligar(QStringLiteral("CF_FATOR_CARGA_TRIB_IMP"), ui_->DBECF_FATOR_CARGA_TRIB_IMP);
    ligar(QStringLiteral("CF_ALQ_REDUCAO_PISCOFINS"), ui_->DBECF_ALQ_REDUCAO_PISCOFINS);
    new db::FieldBinder(quClass, QStringLiteral("CF_LEGENDA_FIXA"), ui_->dbchLegenda);
    // Binds both sides from name patterns. The widget names in the form must follow them, because
    // edit finds each one by name and the result is used without a test.
    for (const QString& lado : {QStringLiteral("ENT"), QStringLiteral("SAI")}) {
        for (const char* c : {"CF_%1_RTC_CODIGO", "CF_%1_ALIQUOTA_ICMS", "CF_%1_REDUCAO_BASE", "CF_%1_IVA_ST",
                              "CF_%1_RTI_CODIGO", "CF_%1_ALIQUOTA_IPI", "CF_%1_ENQUADRAMENTOIPI",
                              "CF_%1_PIS_PERC", "CF_%1_COFINS_PERC"}) {
            // With lado ENT, CF_%1_RTC_CODIGO becomes the field CF_ENT_RTC_CODIGO, bound to the
            // edit DBECF_ENT_RTC_CODIGO. The CEST edits carry the prefix edt instead of DBE and
            // are bound separately below.
            const QString campo = QString::fromLatin1(c).arg(lado);
            ligar(campo, edit(QStringLiteral("DBE") + campo));
        }
        ligar(QStringLiteral("CF_%1_CEST").arg(lado), edit(QStringLiteral("edtCF_%1_CEST").arg(lado)));
        ligar(QStringLiteral("RTP_%1_CODIGO_PIS").arg(lado),
              edit(QStringLiteral("DBERTP_%1_CODIGO_PIS").arg(lado)));
        ligar(QStringLiteral("RTP_%1_CODIGO_COFINS").arg(lado),
              edit(QStringLiteral("DBERTP_%1_CODIGO_COFINS").arg(lado)));
        ligarLado(lado);
    }

    // The state page.
    tsTributacao = new QWidget(PaCoPadrao);
    tsTributacao->setObjectName(QStringLiteral("tsTributacao"));
    auto* layout = new QVBoxLayout(tsTributacao);
    dbgTributacao = new ui::TKvDBGrid(tsTributacao);
    dbgTributacao->setObjectName(QStringLiteral("dbgTributacao"));
    // UF_DESTINO is shown as a column but is not in this first list of fields; the other six
    // columns are in both lists.
    auto* modelo = new ModeloEstados(
        quClassUF,
        {QStringLiteral("CF_SAI_IVA_ST"), QStringLiteral("CF_SAI_ALIQUOTA_ICMS"),
         QStringLiteral("CF_SAI_REDUCAO_BASE"), QStringLiteral("CF_ICMSINTERNO_ALQ"),
         QStringLiteral("CF_ICMSINTERNO_CONSUMO"), QStringLiteral("CF_ICMSINTERNO_REVENDA")},
        dbgTributacao);
    modelo->setColumns({QStringLiteral("UF_DESTINO"), QStringLiteral("CF_SAI_IVA_ST"),
                        QStringLiteral("CF_SAI_ALIQUOTA_ICMS"), QStringLiteral("CF_SAI_REDUCAO_BASE"),
                        QStringLiteral("CF_ICMSINTERNO_ALQ"), QStringLiteral("CF_ICMSINTERNO_CONSUMO"),
                        QStringLiteral("CF_ICMSINTERNO_REVENDA")});
    const std::pair<const char*, const char*> titulos[] = {{"UF_DESTINO", "UF"},
                                                           {"CF_SAI_IVA_ST", "% IVA"},
                                                           {"CF_SAI_ALIQUOTA_ICMS", "% ICMS"},
                                                           {"CF_SAI_REDUCAO_BASE", "% Redução"},
                                                           {"CF_ICMSINTERNO_ALQ", "% ICMS Interno"},
                                                           {"CF_ICMSINTERNO_CONSUMO", "Consumo"},
                                                           {"CF_ICMSINTERNO_REVENDA", "Revenda"}};
    for (const auto& [campo, titulo] : titulos)
        modelo->setTitle(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    dbgTributacao->setDataSetModel(modelo);
    dbgTributacao->setCodGrid(0);
    // Whole rows must be selected because selectedRows, used by the click and replicate handlers,
    // returns only rows selected in full. Extended selection allows Ctrl and click to gather
    // several of them.
    dbgTributacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgTributacao->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(dbgTributacao, 1);
    pnEdit = new QWidget(tsTributacao);
    pnEdit->setObjectName(QStringLiteral("pnEdit"));
    auto* painel = new QHBoxLayout(pnEdit);
    // Creates one labelled number box of the replicate panel, starting at 0. Standard notation
    // keeps out exponents such as 1e3, and casas limits the decimals: two for the rates, four for
    // the reduction.
    const auto numero = [this, painel](const char* nome, const char* rotulo, int casas) {
        painel->addWidget(new QLabel(QString::fromUtf8(rotulo), pnEdit));
        auto* e = new QLineEdit(pnEdit);
        e->setObjectName(QString::fromLatin1(nome));
        auto* v = new QDoubleValidator(0, 999999, casas, e);
        v->setNotation(QDoubleValidator::StandardNotation);
        e->setValidator(v);
        e->setText(QStringLiteral("0"));
        painel->addWidget(e);
        return e;
    };
    edIva = numero("edIva", "% IVA", 2);
    edIcms = numero("edIcms", "% ICMS", 2);
    edReducao = numero("edReducao", "% Redução", 4);
    btnReplicar = new QPushButton(QStringLiteral("Replicar"), pnEdit);
    btnReplicar->setObjectName(QStringLiteral("btnReplicar"));
    painel->addWidget(btnReplicar);
    // The panel stays hidden until dbgTributacaoCellClick finds at least two rows selected.
    pnEdit->setVisible(false);
    layout->addWidget(pnEdit);
    auto* dica = new QLabel(
        QStringLiteral("   Para replicar, pressione a tecla  [ Ctrl ]  e click nos itens desejados..."),
        tsTributacao);
    dica->setObjectName(QStringLiteral("lbDica"));
    layout->addWidget(dica);
    PaCoPadrao->addTab(tsTributacao, QString::fromUtf8("Tributação Diferenciada por UF"));

    // Beside the save buttons.
    BtnAtualizar = new QPushButton(QStringLiteral("&Atualizar Produtos"), this);
    BtnAtualizar->setObjectName(QStringLiteral("BtnAtualizar"));
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setVisible(false);
    // The buttons sit in a box layout that is expected as the last item of the footer. The bar
    // goes to position 1 first, so the button lands to its right at position 2. If the last item
    // is no box layout, both widgets remain outside the layout.
    if (auto* rodape = BtnGravar->parentWidget()->layout()) {
        if (auto* box = qobject_cast<QBoxLayout*>(rodape->itemAt(rodape->count() - 1)->layout())) {
            box->insertWidget(1, Gauge);
            box->insertWidget(2, BtnAtualizar);
        }
    }

    connect(BtnAtualizar, &QPushButton::clicked, this, &TfmClassFiscal::BtnAtualizarClick);
    connect(btnReplicar, &QPushButton::clicked, this, &TfmClassFiscal::btnReplicarClick);
    connect(dbgTributacao, &QAbstractItemView::clicked, this, &TfmClassFiscal::dbgTributacaoCellClick);
    connect(quClass, &db::DataSet::stateChanged, this, &TfmClassFiscal::estadoMudou);
    // The state rows are a data set of their own, so cancelling the record needs this handler to
    // drop their changes as well.
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmClassFiscal::cancelarEstados);

    for (QWidget* lado : {static_cast<QWidget*>(ui_->gbENT), static_cast<QWidget*>(ui_->gbSAI)})
        for (QLineEdit* e : lado->findChildren<QLineEdit*>())
            e->setMinimumWidth(80);
    setPrimeiroCampo(ui_->DBECF_DESCRICAO);
    setDataSet(quClass);
    setVerLog(QStringLiteral("CF_CODIGO"), QString::fromUtf8("Código"));
    abrirVazio();
    // Sets buttons and grid for the empty form without relying on a state change to arrive.
    estadoMudou();
}

TfmClassFiscal::~TfmClassFiscal()
{
    // The base closes the data set after this part is gone: nothing here
    // may hear of it.
    quClass->disconnect(this);
}

// Gives null when no edit on the first page has this name. Callers use the result at once, so
// renaming a widget in the form means changing the name patterns here too.
QLineEdit* TfmClassFiscal::edit(const QString& nome) const
{
    return TaShPadrao->findChild<QLineEdit*>(nome);
}

QLabel* TfmClassFiscal::rotulo(const QString& nome) const
{
    return TaShPadrao->findChild<QLabel*>(nome);
}

// Loads a record and its state rows. The rows of the previous record are closed and the labels
// cleared before the base searches, so a key that finds nothing leaves neither behind. The rows
// are opened only after the base has loaded quClass, since their parameter is that record's
// CF_REGISTRO.
void TfmClassFiscal::LocalizarRegistro(const QVariant& chave)
{
    quClassUF->close();
    limparRotulos();
    TKvRegistryForm::LocalizarRegistro(chave);
    if (!quClass->isEmpty()) {
        quClassUF->clearParams();
        quClassUF->setParam(QStringLiteral("Data1"), quClass->value(QStringLiteral("CF_REGISTRO")));
        quClassUF->open();
    }
    mostrarDescricoes();
    estadoMudou();
}

// Recognises the description labels by name alone, such as stEntIcms or lblCF_SAI_CEST. A fixed
// caption on this page must not start with either prefix, or its text would be lost with the first
// record located.
void TfmClassFiscal::limparRotulos()
{
    for (QLabel* l : TaShPadrao->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("st")) ||
            l->objectName().startsWith(QLatin1String("lblCF_")))
            l->clear();
}

// Looks up the description of every tax code in the record and writes it beside the code. An
// unknown or empty code that has no description blanks its label; no message is shown, unlike in
// the exit handlers.
void TfmClassFiscal::mostrarDescricoes()
{
    if (!quClass->isOpen() || quClass->isEmpty())
        return;
    const auto texto = [this](const QString& campo) { return quClass->value(campo).toString().trimmed(); };
    for (const QString& lado : {QStringLiteral("ENT"), QStringLiteral("SAI")}) {
        // Label names spell the side differently from field names, and the position varies: for
        // SAI, CF_SAI_RTC_CODIGO is described in stSaiIcms, but RTP_SAI_CODIGO_PIS in stPisSai.
        const QString p = lado == QLatin1String("ENT") ? QStringLiteral("Ent") : QStringLiteral("Sai");
        const auto icms = TaxSituationLookups::icms(texto(QStringLiteral("CF_%1_RTC_CODIGO").arg(lado)));
        rotulo(QStringLiteral("st%1Icms").arg(p))->setText(icms ? icms->descricao : QString());
        rotulo(QStringLiteral("st%1Ipi").arg(p))
            ->setText(TaxSituationLookups::ipi(texto(QStringLiteral("CF_%1_RTI_CODIGO").arg(lado)))
                          .value_or(QString()));
        rotulo(QStringLiteral("stPis%1").arg(p))
            ->setText(TaxSituationLookups::pisCofins(texto(QStringLiteral("RTP_%1_CODIGO_PIS").arg(lado)))
                          .value_or(QString()));
        rotulo(QStringLiteral("stCofins%1").arg(p))
            ->setText(TaxSituationLookups::pisCofins(texto(QStringLiteral("RTP_%1_CODIGO_COFINS").arg(lado)))
                          .value_or(QString()));
        rotulo(QStringLiteral("lblCF_%1_CEST").arg(lado))
            ->setText(
                TaxSituationLookups::cest(texto(QStringLiteral("CF_%1_CEST").arg(lado))).value_or(QString()));
    }
}

void TfmClassFiscal::atualizarRotulos()
{
    // During editing the handlers of the single edits keep the labels current, so they are left
    // alone here.
    if (!quClass->isEditing()) {
        limparRotulos();
        mostrarDescricoes();
    }
}

// Brings buttons, grid and CEST fields in line with the state of quClass. It may run repeatedly
// for the same state, as LocalizarRegistro also calls it directly.
void TfmClassFiscal::estadoMudou()
{
    const db::DataSet::State estado = quClass->state();
    const bool editando = quClass->isEditing();
    const QString codigo = quClass->isOpen() && !quClass->isEmpty()
                               ? quClass->value(QStringLiteral("CF_CODIGO")).toString().trimmed()
                               : QString();
    // Updating the products works from the stored record, so it needs one with a code and no edit
    // in progress.
    BtnAtualizar->setEnabled(!editando && !codigo.isEmpty());
    // The code can be typed only while the record is being inserted; in an existing record it is
    // fixed.
    ui_->DBECF_CODIGO->setEnabled(estado == db::DataSet::State::Insert);
    tsTributacao->setEnabled(true);
    dbgTributacao->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers
                                            : QAbstractItemView::NoEditTriggers);
    // Leaving the edit also ends a replication that was being prepared, so the selection and the
    // panel go away with it.
    if (!editando) {
        dbgTributacao->clearSelection();
        pnEdit->setVisible(false);
    }
    // An edit starts with the CEST fields enabled according to the stored ICMS code. This can also
    // write: where the code has no substitution, cestSegueIcms empties the CEST. An insertion is
    // not covered, as its codes are yet to be entered.
    if (estado == db::DataSet::State::Edit) {
        cestSegueIcms(QStringLiteral("ENT"), false);
        cestSegueIcms(QStringLiteral("SAI"), false);
    }
}

void TfmClassFiscal::novoRegistro()
{
    PaCoPadrao->setCurrentIndex(0);
    limparRotulos();
    // The key is drawn now and not at saving time, because the state rows added below must already
    // carry it.
    const int chave = FiscalClassification::novaChave();
    quClass->setValue(QStringLiteral("CF_REGISTRO"), chave);
    quClass->setValue(QStringLiteral("CF_TIPO_CODIGO"), QStringLiteral("N"));
    quClass->setValue(QStringLiteral("CF_LEGENDA_FIXA"), QStringLiteral("N"));
    quClass->setValue(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
    // The state set is reopened on the new key before acrescentarEstados adds its rows, so they do
    // not mix with those of the record shown before.
    quClassUF->close();
    quClassUF->clearParams();
    quClassUF->setParam(QStringLiteral("Data1"), chave);
    quClassUF->open();
    FiscalClassification::acrescentarEstados(*quClassUF, chave,
                                             quClass->value(QStringLiteral("CF_CODIGO")).toString());
    // The code is the first field just for this new record. The queued call runs when control is
    // back in the event loop and makes the description the first field again, for later edits in
    // which the code is disabled.
    setPrimeiroCampo(ui_->DBECF_CODIGO);
    QMetaObject::invokeMethod(
        this, [this] { setPrimeiroCampo(ui_->DBECF_DESCRICAO); }, Qt::QueuedConnection);
    // A disabled edit cannot take the focus, so it is enabled before setFocus.
    ui_->DBECF_CODIGO->setEnabled(true);
    ui_->DBECF_CODIGO->setFocus();
}

// Writes the state rows inside the transaction it is given, so that they stand or fall with the
// other work done in it. The rows still count as pending afterwards; chaveAposGravar settles that.
void TfmClassFiscal::antesDoPost(db::Transaction& transaction)
{
    FiscalClassification::aplicarEstados(*quClass, *quClassUF, transaction);
}

QVariant TfmClassFiscal::chaveAposGravar(bool)
{
    // The pending changes of the state rows are marked as done here and not in antesDoPost, where
    // the transaction could still fail and the changes would be needed again.
    if (quClassUF->isOpen())
        quClassUF->commitUpdates();
    return chaveVazia();
}

// Drops the changes of the state rows and shows the stored record again. When the state set is
// closed there is nothing to undo, and the method leaves at once.
void TfmClassFiscal::cancelarEstados()
{
    db::runFromUi([this] {
        if (!quClassUF->isOpen())
            return;
        // The row being edited is cancelled first, and then the pending changes of the other rows.
        if (quClassUF->isEditing())
            quClassUF->cancel();
        quClassUF->cancelUpdates();
        // Reloads by key if a record is left. After a cancelled insertion with no record to return
        // to, the empty key closes the state rows and clears the labels.
        if (quClass->isOpen() && !quClass->isEmpty())
            LocalizarRegistro(quClass->value(QStringLiteral("CF_REGISTRO")));
        else
            LocalizarRegistro(chaveVazia());
    });
}

QVariant TfmClassFiscal::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaClassificacaoFiscal(QString(), codigo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

// A tax-situation edit's search: F2 in the edit and a button beside it.
void TfmClassFiscal::pesquisaComBotao(QLineEdit* edit, std::function<void()> pesquisa)
{
    // The F2 path gets the search as it is, while the button below tests for editing itself. The
    // searches passed in therefore test it again before they write.
    registrarPesquisaF2(edit, pesquisa);
    auto* grade = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
    if (!grade)
        return;
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    // The button takes the cell to the right of the edit, so the form must keep that column free.
    // Without a grid layout there is no button and F2 alone remains.
    grade->getItemPosition(grade->indexOf(edit), &linha, &coluna, &linhas, &colunas);
    auto* botao = new QToolButton(edit->parentWidget());
    // Drops the three letters of the prefix: DBECF_ENT_RTC_CODIGO gives btnCF_ENT_RTC_CODIGO.
    botao->setObjectName(QStringLiteral("btn") + edit->objectName().mid(3));
    botao->setText(QStringLiteral("..."));
    // Without a focus policy, a click leaves the focus in the edit, so opening the search does not
    // first trigger the exit check of a half-typed code.
    botao->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(botao, linha, coluna + 1, Qt::AlignLeft);
    // The search is captured by value because the connection outlives this call.
    connect(botao, &QToolButton::clicked, this, [this, pesquisa] {
        if (quClass->isEditing())
            pesquisa();
    });
}

// Connects the exit checks and searches for one side, ENT or SAI. The exit checks do nothing
// unless quClass is being edited, so moving through a record that is only shown neither writes nor
// complains.
void TfmClassFiscal::ligarLado(const QString& lado)
{
    QLineEdit* icms = edit(QStringLiteral("DBECF_%1_RTC_CODIGO").arg(lado));
    QLineEdit* ipi = edit(QStringLiteral("DBECF_%1_RTI_CODIGO").arg(lado));
    QLineEdit* enquadramento = edit(QStringLiteral("DBECF_%1_ENQUADRAMENTOIPI").arg(lado));
    QLineEdit* cest = edit(QStringLiteral("edtCF_%1_CEST").arg(lado));
    connect(icms, &QLineEdit::editingFinished, this, [this, icms, lado] {
        if (!quClass->isEditing() || ui::IgnorarValidacao(icms))
            return;
        // The CEST follows only a code that was found; after an unknown one it keeps its state
        // until the user corrects the ICMS code.
        if (icmsExit(lado))
            cestSegueIcms(lado, false);
    });
    pesquisaComBotao(icms, [this, icms, lado] {
        QString codigo, registro;
        ui::PesquisaSituacaoTributariaICMS(QString(), codigo, registro);
        // An empty code means that nothing was chosen, and the old value stays. The CEST is not
        // adjusted here; the focus goes back to the edit, whose exit handler does that.
        if (!codigo.isEmpty() && quClass->isEditing()) {
            quClass->setValue(QStringLiteral("CF_%1_RTC_CODIGO").arg(lado), codigo.trimmed());
            mostrarDescricoes();
            icms->setFocus();
        }
    });
    connect(ipi, &QLineEdit::editingFinished, this, [this, ipi, lado] {
        if (!quClass->isEditing() || ui::IgnorarValidacao(ipi))
            return;
        const QString campo = QStringLiteral("CF_%1_RTI_CODIGO").arg(lado);
        const QString codigo = TaxSituationLookups::codigoNumerico(ipi->text(), 3);
        // The code is stored before it is looked up, so an unknown one stays visible for
        // correction while the message is shown and the focus returns.
        quClass->setValue(campo, codigo);
        const auto d = TaxSituationLookups::ipi(codigo);
        const QString p = lado == QLatin1String("ENT") ? QStringLiteral("Ent") : QStringLiteral("Sai");
        rotulo(QStringLiteral("st%1Ipi").arg(p))->setText(d.value_or(QString()));
        if (!d) {
            MessageService::error(kSupervisor,
                                  QString::fromUtf8("Situação Tributária de IPI não encontrada."));
            mostrarDescricoes();
            ipi->setFocus();
        }
    });
    pesquisaComBotao(ipi, [this, ipi, lado] {
        QString codigo, registro;
        ui::PesquisaSituacaoTributariaIPI(QString(), codigo, registro);
        if (!codigo.isEmpty() && quClass->isEditing()) {
            quClass->setValue(QStringLiteral("CF_%1_RTI_CODIGO").arg(lado), codigo.trimmed());
            ipi->setFocus();
        }
    });
    // PIS and COFINS differ only in names. For ENT and PIS the field is RTP_ENT_CODIGO_PIS, the
    // edit DBERTP_ENT_CODIGO_PIS and the label stPisEnt.
    for (const char* tipo : {"PIS", "COFINS"}) {
        const QString campo = QStringLiteral("RTP_%1_CODIGO_%2").arg(lado, QString::fromLatin1(tipo));
        QLineEdit* e = edit(QStringLiteral("DBE") + campo);
        const QString p = lado == QLatin1String("ENT") ? QStringLiteral("Ent") : QStringLiteral("Sai");
        // Comparing through QByteArray compares the characters; two plain char pointers would
        // compare addresses.
        QLabel* l = rotulo(QStringLiteral("st%1%2").arg(
            QString::fromLatin1(tipo == QByteArray("PIS") ? "Pis" : "Cofins"), p));
        connect(e, &QLineEdit::editingFinished, this, [this, e, l, campo] {
            // These codes may stay empty, unlike the ICMS and IPI codes, which are looked up even
            // then.
            if (!quClass->isEditing() || ui::IgnorarValidacao(e) || e->text().trimmed().isEmpty())
                return;
            const QString codigo = TaxSituationLookups::codigoCompletado(e->text(), 2);
            quClass->setValue(campo, codigo);
            e->setText(codigo);
            const auto d = TaxSituationLookups::pisCofins(codigo);
            if (d) {
                l->setText(*d);
            } else {
                MessageService::error(kSupervisor, QString::fromUtf8("Código não encontrado!"));
                e->setFocus();
            }
        });
        pesquisaComBotao(e, [this, e, campo] {
            QString codigo, registro;
            ui::PesquisaSituacaoTributariaPisCofins(QString(), codigo, registro);
            if (!codigo.isEmpty() && quClass->isEditing()) {
                quClass->setValue(campo, codigo.trimmed());
                mostrarDescricoes();
                e->setFocus();
            }
        });
    }
    connect(enquadramento, &QLineEdit::editingFinished, this, [this, enquadramento] {
        if (!quClass->isEditing() || ui::IgnorarValidacao(enquadramento))
            return;
        // An empty text is refused here, so during an edit the focus comes back until a code is
        // given.
        if (enquadramento->text().trimmed().isEmpty()) {
            MessageService::warning(nomeModulo(), QStringLiteral("Informe um Enquadramento de IPI!!! "));
            enquadramento->setFocus();
            return;
        }
        // An unknown code is erased from the edit, which turns the next exit into the empty case
        // above.
        if (!TaxSituationLookups::enquadramentoIpi(enquadramento->text())) {
            MessageService::warning(nomeModulo(),
                                    QString::fromUtf8("Enquadramento de IPI não encontrado!!! "));
            enquadramento->clear();
            enquadramento->setFocus();
        }
    });
    connect(cest, &QLineEdit::editingFinished, this, [this, cest, lado] {
        // An empty CEST is accepted, since it is needed only with substitution. An unknown one is
        // removed from the record, not just from the screen.
        if (!quClass->isEditing() || cest->text().trimmed().isEmpty())
            return;
        const auto d = TaxSituationLookups::cest(cest->text());
        rotulo(QStringLiteral("lblCF_%1_CEST").arg(lado))->setText(d.value_or(QString()));
        if (!d) {
            MessageService::warning(nomeModulo(), QString::fromUtf8("Código CEST não encontrado!!! "));
            quClass->setValue(QStringLiteral("CF_%1_CEST").arg(lado), QString());
            cest->setFocus();
        }
    });
    // The CEST edit is enabled only when the ICMS code has substitution, so this test also stops
    // F2 from filling a CEST that cestSegueIcms would empty.
    const auto pesquisarCest = [this, cest, lado] {
        if (!quClass->isEditing() || !cest->isEnabled())
            return;
        QString codigo;
        // A failed search and one closed without a choice are treated alike: the field keeps its
        // value.
        if (!db::runFromUi([&] { codigo = PesquisaCest(); }) || codigo.isEmpty())
            return;
        quClass->setValue(QStringLiteral("CF_%1_CEST").arg(lado), codigo);
        // The description is fetched under its own guard. If that lookup fails, the chosen code is
        // already in the record and stays there.
        db::runFromUi([&] {
            rotulo(QStringLiteral("lblCF_%1_CEST").arg(lado))
                ->setText(TaxSituationLookups::cest(codigo).value_or(QString()));
        });
        cest->setFocus();
    };
    const auto pesquisarEnquadramento = [this, enquadramento, lado] {
        if (!quClass->isEditing())
            return;
        QString codigo;
        if (!db::runFromUi([&] { codigo = PesquisaEnquadramentoIpi(); }) || codigo.isEmpty())
            return;
        quClass->setValue(QStringLiteral("CF_%1_ENQUADRAMENTOIPI").arg(lado), codigo);
        enquadramento->setFocus();
    };
    // F2 and the button share one function each, so both ways obey the same conditions. The
    // buttons come from the form and are optional.
    registrarPesquisaF2(cest, pesquisarCest);
    registrarPesquisaF2(enquadramento, pesquisarEnquadramento);
    if (auto* b = TaShPadrao->findChild<QToolButton*>(QStringLiteral("btnCF_%1_CEST").arg(lado)))
        connect(b, &QToolButton::clicked, this, pesquisarCest);
    if (auto* b = TaShPadrao->findChild<QToolButton*>(QStringLiteral("btnCF_%1_ENQUADRAMENTOIPI").arg(lado)))
        connect(b, &QToolButton::clicked, this, pesquisarEnquadramento);
}

// Stores the typed ICMS code, shows its description and tells whether it exists. The code is
// written even when unknown; the caller must then leave the CEST alone.
bool TfmClassFiscal::icmsExit(const QString& lado)
{
    QLineEdit* e = edit(QStringLiteral("DBECF_%1_RTC_CODIGO").arg(lado));
    const QString codigo = TaxSituationLookups::codigoNumerico(e->text(), 3);
    quClass->setValue(QStringLiteral("CF_%1_RTC_CODIGO").arg(lado), codigo);
    const auto s = TaxSituationLookups::icms(codigo);
    const QString p = lado == QLatin1String("ENT") ? QStringLiteral("Ent") : QStringLiteral("Sai");
    rotulo(QStringLiteral("st%1Icms").arg(p))->setText(s ? s->descricao : QString());
    if (!s) {
        MessageService::error(kSupervisor, QString::fromUtf8("Situação Tributária de ICMS não encontrada."));
        e->setFocus();
        return false;
    }
    return true;
}

// Ties the CEST to the ICMS code of the same side. It reads the code from quClass and not from the
// edit, so icmsExit has to store it first.
void TfmClassFiscal::cestSegueIcms(const QString& lado, bool moverFoco)
{
    const auto s =
        TaxSituationLookups::icms(quClass->value(QStringLiteral("CF_%1_RTC_CODIGO").arg(lado)).toString());
    // An unknown code counts as one without substitution, which disables the CEST.
    const bool st = s && s->substituicao;
    QLineEdit* cest = edit(QStringLiteral("edtCF_%1_CEST").arg(lado));
    cest->setEnabled(st);
    rotulo(QStringLiteral("lblCF_%1_CEST").arg(lado))->setEnabled(st);
    if (auto* b = TaShPadrao->findChild<QToolButton*>(QStringLiteral("btnCF_%1_CEST").arg(lado)))
        b->setEnabled(st);
    // A CEST without substitution must not remain in the record. Outside an edit only the widgets
    // change, because the data set cannot be written.
    if (!st && quClass->isEditing())
        quClass->setValue(QStringLiteral("CF_%1_CEST").arg(lado), QString());
    if (st && moverFoco)
        cest->setFocus();
}

// Switches between editing single cells and replicating to several rows. For example, a click on
// row 4 remembers 4 and loads its rates; Ctrl and click on row 7 then opens the panel with the
// rates of row 4 still in the boxes.
void TfmClassFiscal::dbgTributacaoCellClick()
{
    if (!quClass->isEditing())
        return;
    const QModelIndexList linhas = dbgTributacao->selectionModel()->selectedRows();
    if (linhas.size() == 1)
        linhaLembrada_ = linhas.first().row();
    if (linhas.size() < 2) {
        if (quClassUF->isOpen() && !quClassUF->isEmpty()) {
            edIva->setText(QString::number(quClassUF->value(QStringLiteral("CF_SAI_IVA_ST")).toDouble()));
            edIcms->setText(
                QString::number(quClassUF->value(QStringLiteral("CF_SAI_ALIQUOTA_ICMS")).toDouble()));
            edReducao->setText(
                QString::number(quClassUF->value(QStringLiteral("CF_SAI_REDUCAO_BASE")).toDouble()));
        }
        pnEdit->setVisible(false);
        dbgTributacao->setEditTriggers(QAbstractItemView::AllEditTriggers);
        BtnGravar->setEnabled(true);
    } else {
        // While several rows are selected, cells cannot be edited and the record cannot be saved,
        // so the replication has to be finished or the selection reduced first.
        pnEdit->setVisible(true);
        dbgTributacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
        BtnGravar->setEnabled(false);
    }
}

// Writes the three values of the panel to the selected rows if the user agrees. The clean-up after
// the question runs for either answer, so a No also ends the selection and closes the panel.
void TfmClassFiscal::btnReplicarClick()
{
    if (MessageService::question(kSupervisor, QStringLiteral("Replicar valores nos itens selecionados?")) ==
        MessageButton::Yes) {
        // Row numbers are copied out first, because model indexes are not meant to be kept while
        // the model's data changes.
        QList<int> linhas;
        for (const QModelIndex& i : dbgTributacao->selectionModel()->selectedRows())
            linhas << i.row();
        // A text that is no number counts 0.
        const auto numero = [](QLineEdit* e) { return db::BrazilianNumber::decimalOrZero(e->text()); };
        db::runFromUi([&] {
            FiscalClassification::replicar(*quClassUF, linhas, numero(edIva), numero(edIcms),
                                           numero(edReducao));
        });
    }
    dbgTributacao->clearSelection();
    // Returns to the row clicked before the multiple selection. Grid rows count from 0 and records
    // from 1, so row 4 is record 5. The limits matter because the remembered row may not exist in
    // the rows now open.
    if (linhaLembrada_ >= 0 && linhaLembrada_ < quClassUF->recordCount())
        db::runFromUi([this] { quClassUF->setRecNo(linhaLembrada_ + 1); });
    for (QLineEdit* e : {edIva, edIcms, edReducao})
        e->setText(QStringLiteral("0"));
    pnEdit->setVisible(false);
    dbgTributacao->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Undoes the block set by the multiple selection, but only while there is still an edit to
    // save.
    BtnGravar->setEnabled(quClass->isEditing());
}

// Passes the taxes of the stored classification on to the products of the user's companies. The
// conditions of the button are tested again, so a direct call is held to them too.
void TfmClassFiscal::BtnAtualizarClick()
{
    if (!quClass->isOpen() || quClass->isEmpty() || quClass->isEditing())
        return;
    const auto entrada =
        TaxSituationLookups::icms(quClass->value(QStringLiteral("CF_ENT_RTC_CODIGO")).toString());
    // The update needs the key of the entry ICMS situation and not just its code, so it stops
    // before touching products when the code is unknown.
    if (!entrada) {
        MessageService::error(kSupervisor, QString::fromUtf8("Situação Tributária de ICMS não encontrada."));
        return;
    }
    Gauge->setValue(0);
    Gauge->setVisible(true);
    try {
        FiscalClassification::atualizarProdutos(*quClass, entrada->registro,
                                                FiscalClassification::empresasDoUsuario(),
                                                [this](int feito, int total) {
                                                    // A QProgressBar whose minimum and maximum are both
                                                    // 0 shows a busy indicator. With no products the
                                                    // maximum is therefore 1.
                                                    Gauge->setMaximum(std::max(total, 1));
                                                    Gauge->setValue(feito);
                                                });
        MessageService::information(nomeModulo(), QStringLiteral("Dados atualizados com sucesso!!!."));
    } catch (const std::exception&) {
        MessageService::error(kSupervisor,
                              QString::fromUtf8("Houve um erro na atualização... Operação Cancelada!"));
    }
    // Reached after success and failure alike, since the handler above does not pass the exception
    // on.
    Gauge->setVisible(false);
}

}  // namespace kv::registries
