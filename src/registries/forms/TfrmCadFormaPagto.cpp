/*
 * Edits payment terms through the QuFoPagto data set, which both the page's controls and the base
 * form's save work on. Plain fields travel through the FieldBinder objects made in the
 * constructor. The two radio buttons (TIPO) and the NF-e kind (FO_NFE_TPAG) have no binder: a
 * user's click writes them to the data set while it is being edited, and atualizarRotulos copies
 * them back when the data set scrolls. The remaining overrides supply defaults, the proposed code,
 * the checks and the generated key to the base form.
 */
#include "registries/forms/TfrmCadFormaPagto.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "db/forms/FieldBinder.h"
#include "registries/PaymentTermRules.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmCadFormaPagto.h"

#include <QComboBox>
#include <QIntValidator>
#include <QTabWidget>

#include <exception>

namespace kv::registries {

namespace {

// The order of this list is a rule: position i is bound to the field FO_PARCELA numbered i + 1,
// and AtualizarIntervalos enables edits from the front of the list.
QList<QLineEdit*> intervalos(Ui::TfrmCadFormaPagtoPagina& ui)
{
    return {ui.DBEdParcela01, ui.DBEdParcela02, ui.DBEdParcela03, ui.DBEdParcela04, ui.DBEdParcela05,
            ui.DBEdParcela06, ui.DBEdParcela07, ui.DBEdParcela08, ui.DBEdParcela09, ui.DBEdParcela10};
}

}  // namespace

TfrmCadFormaPagto::TfrmCadFormaPagto(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadFormaPagto"), parent),
      ui_(std::make_unique<Ui::TfrmCadFormaPagtoPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Forma de Pagamento"));
    PaCoPadrao->setTabText(0, QStringLiteral("Forma de Pagamento"));

    for (QComboBox* c : {ui_->DBCoBoInicio})
        c->addItems(PaymentTermRules::inicios());
    for (QComboBox* c : {ui_->DBCoBoRecSabado, ui_->DBCoBoRecDomingo, ui_->DBCoBoRecFeriado,
                         ui_->DBCoBoDesSabado, ui_->DBCoBoDesDomingo, ui_->DBCoBoDesFeriado})
        c->addItems(PaymentTermRules::tratamentosDatas());
    // The NF-e payment kind: blank (the document states "99") or one of the
    // layout's kinds, shown with its description, its code stored.
    ui_->DBCoBoTipoPagamentoNfe->addItem(QString(), QString());
    // Each item carries its code as item data, so the index never has to match the code. The blank
    // item added first stays at index 0, where atualizarRotulos falls back to.
    for (const PaymentTermRules::TipoPagamentoNfe& t : PaymentTermRules::tiposPagamentoNfe())
        ui_->DBCoBoTipoPagamentoNfe->addItem(PaymentTermRules::textoTipoPagamentoNfe(t), t.codigo);
    // The validator limits typing to whole numbers from 0 to 9999 but lets an edit stay empty, so
    // the count still needs the test in validar.
    for (QLineEdit* e : {ui_->DBEdQtdParcelas, ui_->DBEdTtDias, ui_->DBEdIntervaloDias})
        e->setValidator(new QIntValidator(0, 9999, e));

    QuFoPagto = criarQuFoPagto(this);
    auto ligar = [this](const char* campo, auto* w) {
        new db::FieldBinder(QuFoPagto, QString::fromLatin1(campo), w);
    };
    ligar("FO_CODIGO", ui_->DBEdCodigo);
    ligar("FO_DESCRICAO", ui_->DBEdDescricao);
    ligar("FO_REDUZIDA", ui_->DBEdReduzida);
    ligar("FO_QTDPARCELAS", ui_->DBEdQtdParcelas);
    ligar("FO_TTDIAS", ui_->DBEdTtDias);
    ligar("FO_INTERVALODIAS", ui_->DBEdIntervaloDias);
    ligar("FO_INICIO", ui_->DBCoBoInicio);
    ligar("FO_RECSABADO", ui_->DBCoBoRecSabado);
    ligar("FO_RECDOMINGO", ui_->DBCoBoRecDomingo);
    ligar("FO_RECFERIADO", ui_->DBCoBoRecFeriado);
    ligar("FO_DESSABADO", ui_->DBCoBoDesSabado);
    ligar("FO_DESDOMINGO", ui_->DBCoBoDesDomingo);
    ligar("FO_DESFERIADO", ui_->DBCoBoDesFeriado);
    ligar("FO_INTERVALOSALTERNADOS", ui_->DBCkIntervalosAlternados);
    const auto edits = intervalos(*ui_);
    for (int i = 0; i < edits.size(); ++i) {
        edits[i]->setValidator(new QIntValidator(0, 9999, edits[i]));
        // The number is padded to two digits: i = 0 binds FO_PARCELA01 and i = 9 binds
        // FO_PARCELA10.
        new db::FieldBinder(QuFoPagto, QStringLiteral("FO_PARCELA%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                            edits[i]);
    }
    connect(ui_->DBEdCodigo, &QLineEdit::editingFinished, this, &TfrmCadFormaPagto::DBEdCodigoExit);
    ui::setUpperCase(ui_->DBEdCodigo);
    // clicked answers the user only. A setChecked from code, such as the one in
    // AtualizarIntervalos, does not call the slot again.
    connect(ui_->DBCkIntervalosAlternados, &QCheckBox::clicked, this,
            &TfrmCadFormaPagto::AtualizarIntervalos);
    connect(ui_->DBEdQtdParcelas, &QLineEdit::textEdited, this, &TfrmCadFormaPagto::AtualizarIntervalos);
    // TIPO is 1 for this button and 2 for RbAPrazo. Both handlers write only while the record is
    // being edited, so a click on a record merely shown changes no data.
    connect(ui_->RbAVista, &QRadioButton::clicked, this, [this] {
        if (QuFoPagto->isEditing())
            QuFoPagto->setValue(QStringLiteral("TIPO"), 1);
    });
    connect(ui_->RbAPrazo, &QRadioButton::clicked, this, [this] {
        if (QuFoPagto->isEditing())
            QuFoPagto->setValue(QStringLiteral("TIPO"), 2);
    });
    // activated is emitted for a user's choice, not for setCurrentIndex, so showing a record in
    // atualizarRotulos never writes the kind back.
    connect(ui_->DBCoBoTipoPagamentoNfe, &QComboBox::activated, this, [this](int indice) {
        if (QuFoPagto->isEditing())
            QuFoPagto->setValue(QStringLiteral("FO_NFE_TPAG"),
                                ui_->DBCoBoTipoPagamentoNfe->itemData(indice).toString());
    });
    connect(QuFoPagto, &db::DataSet::scrolled, this, &TfrmCadFormaPagto::atualizarRotulos);

    setLegendaFixa(QStringLiteral("Supervisor"));
    setChave(Chave::Inteira, ui_->DBEdCodigo, QStringLiteral("FO_CODIGO"));
    setPrimeiroCampo(ui_->DBEdDescricao);
    setDataSet(QuFoPagto);
    abrirVazio();
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TfrmCadFormaPagto::~TfrmCadFormaPagto() = default;

// Proposes the visible code, FO_CODIGO. The record's own key, FO_REGISTRO, is a separate value
// that antesDoPost takes from the generator.
QVariant TfrmCadFormaPagto::proporChave()
{
    return QString::number(PaymentTermRules::proximoCodigo(db::connection(QuFoPagto->connectionName())));
}

// A new term starts with the first entry of each rule list and with TIPO 2, the value RbAPrazo
// writes.
void TfrmCadFormaPagto::novoRegistro()
{
    QuFoPagto->setValue(QStringLiteral("FO_INICIO"), PaymentTermRules::inicios().first());
    for (const char* c :
         {"FO_RECSABADO", "FO_RECDOMINGO", "FO_RECFERIADO", "FO_DESSABADO", "FO_DESDOMINGO", "FO_DESFERIADO"})
        QuFoPagto->setValue(QString::fromLatin1(c), PaymentTermRules::tratamentosDatas().first());
    QuFoPagto->setValue(QStringLiteral("TIPO"), 2);
}

void TfrmCadFormaPagto::atualizarRotulos()
{
    const int tipo =
        QuFoPagto->isOpen() && !QuFoPagto->isEmpty() ? QuFoPagto->value(QStringLiteral("TIPO")).toInt() : 0;
    ui_->RbAVista->setChecked(tipo == 1);
    ui_->RbAPrazo->setChecked(tipo == 2);
    const QString kind = QuFoPagto->isOpen() && !QuFoPagto->isEmpty()
                             ? QuFoPagto->value(QStringLiteral("FO_NFE_TPAG")).toString().trimmed()
                             : QString();
    // A stored code missing from the list gives -1 and shows the blank item. The field itself
    // keeps its value until the user picks a kind.
    const int indice = ui_->DBCoBoTipoPagamentoNfe->findData(kind);
    ui_->DBCoBoTipoPagamentoNfe->setCurrentIndex(indice < 0 ? 0 : indice);
}

// A blank code counts as not registered, without a query. The record's FO_REGISTRO is passed along
// with the code to the test.
bool TfrmCadFormaPagto::codigoCadastrado() const
{
    const QString codigo = QuFoPagto->value(QStringLiteral("FO_CODIGO")).toString().trimmed();
    if (codigo.isEmpty())
        return false;
    return PaymentTermRules::codigoEmUso(db::connection(QuFoPagto->connectionName()), codigo,
                                         QuFoPagto->value(QStringLiteral("FO_REGISTRO")));
}

// Only a warning on leaving the edit: nothing is undone, and chaveLivre makes its own test of the
// code.
void TfrmCadFormaPagto::DBEdCodigoExit()
{
    if (!QuFoPagto->isEditing())
        return;
    try {
        if (codigoCadastrado()) {
            MessageService::warning(legenda(), QString::fromUtf8("Código já cadastrado."));
            ui_->DBEdCodigo->setFocus();
        }
    } catch (const std::exception&) {
        // The save's own test reports a count that fails.
    }
}

// Enables as many interval edits as intervalosHabilitados gives for the typed count: a result of 3
// opens DBEdParcela01 to DBEdParcela03. That result must not pass 10, the length of the list.
// Without the check mark nothing happens.
void TfrmCadFormaPagto::AtualizarIntervalos()
{
    if (!ui_->DBCkIntervalosAlternados->isChecked())
        return;
    const QString texto = ui_->DBEdQtdParcelas->text().trimmed();
    if (texto.isEmpty()) {
        // Alternate intervals need a count, so during an edit an empty one clears both the check
        // box and its field. Outside an edit the method just returns.
        if (QuFoPagto->isEditing()) {
            ui_->DBCkIntervalosAlternados->setChecked(false);
            QuFoPagto->setValue(QStringLiteral("FO_INTERVALOSALTERNADOS"), QStringLiteral("N"));
            MessageService::error(QStringLiteral("KvMarlo"),
                                  QStringLiteral("Favor informar o número de parcelas."));
        }
        return;
    }
    bool ok = false;
    const int quantidade = texto.toInt(&ok);
    if (!ok) {
        MessageService::information(QString(),
                                    QStringLiteral("'%1' is not a valid integer value").arg(texto));
        return;
    }
    // Edits once enabled stay enabled while the form is open.
    const auto edits = intervalos(*ui_);
    for (int i = 0; i < PaymentTermRules::intervalosHabilitados(quantidade); ++i)
        edits[i]->setEnabled(true);
}

bool TfrmCadFormaPagto::validar()
{
    if (!PaymentTermRules::parcelasValidas(QuFoPagto->value(QStringLiteral("FO_QTDPARCELAS")))) {
        MessageService::warning(QStringLiteral("KvMarlo"),
                                QString::fromUtf8("Informe o Número de Parcelas Válido."));
        ui_->DBEdQtdParcelas->setFocus();
        return false;
    }
    return true;
}

bool TfrmCadFormaPagto::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("FORMAPAGTO");
    teste.campo = QStringLiteral("FO_CODIGO");
    teste.valor = QuFoPagto->value(QStringLiteral("FO_CODIGO")).toString().trimmed();
    return testarDuplicidade(teste);
}

// Only an insert draws a key, inside the save's own transaction; a changed record keeps the
// FO_REGISTRO it has.
void TfrmCadFormaPagto::antesDoPost(db::Transaction& transaction)
{
    if (QuFoPagto->state() != db::DataSet::State::Insert)
        return;
    QuFoPagto->setValue(
        QStringLiteral("FO_REGISTRO"),
        ui::RegistryRecord::chaveDoGerador(transaction, QStringLiteral("SP_GENERATOR_FORMAPAGTO")));
}

// The search fills in both a code and a registro; the registro is what becomes the key to locate.
QVariant TfrmCadFormaPagto::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaFormaPagamento(QString(), codigo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace kv::registries
