/*
 * Builds the dialog for a loose receipt or promissory note, fills in the client from a typed or
 * searched code, and turns the fields into a OneOffReceiptInput. Both ways of choosing a client
 * end in preencherCliente, which also keeps the address and city that are not shown on screen but
 * go into the printed input. Printing checks the fields one after another and stops at the first
 * bad one, with a message tied to that field. OneOffReceipt then makes the pages, which go to the
 * mostrar callback if one is set, otherwise to the preview or straight to the printer.
 */
#include "finance/receivables/forms/TFrmReciboAvulso.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "finance/receivables/forms/FormFields.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::receivables {

namespace {

using campos::edit;
using campos::kData;

}  // namespace

TFrmReciboAvulso::TFrmReciboAvulso(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmReciboAvulso"));
    setWindowTitle(QStringLiteral("Recibo Avulso"));
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    raiz->addLayout(f);
    EditCliente = edit(this, "EditCliente", 5);
    // Accepts digits only, and also an empty field, since a client without a code may be typed by
    // name.
    EditCliente->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), EditCliente));
    EditCliente->installEventFilter(this);
    SpeedButtonCliente = new QToolButton(this);
    SpeedButtonCliente->setObjectName(QStringLiteral("SpeedButtonCliente"));
    SpeedButtonCliente->setText(QStringLiteral("..."));
    SpeedButtonCliente->setToolTip(QString::fromUtf8("Localizar operação de cliente (F2)"));
    // Without a focus policy the button is skipped by Tab, and a click on it does not itself take
    // the focus out of EditCliente.
    SpeedButtonCliente->setFocusPolicy(Qt::NoFocus);
    EditNomeCliente = edit(this, "EditNomeCliente", 40);
    auto* linhaCliente = new QHBoxLayout;
    EditCliente->setFixedWidth(70);
    linhaCliente->addWidget(EditCliente);
    linhaCliente->addWidget(SpeedButtonCliente);
    linhaCliente->addWidget(EditNomeCliente, 1);
    f->addRow(QStringLiteral("&Cliente:"), linhaCliente);
    editValor = edit(this, "editValor", 20);
    f->addRow(QStringLiteral("&Valor:"), editValor);
    EditCondicao = edit(this, "EditCondicao", 80);
    f->addRow(QString::fromUtf8("Con&dições de Pagamento:"), EditCondicao);
    EditReferencia = edit(this, "EditReferencia", 80);
    f->addRow(QStringLiteral("&Referente a:"), EditReferencia);
    SpEdVias = new QSpinBox(this);
    SpEdVias->setObjectName(QStringLiteral("SpEdVias"));
    SpEdVias->setRange(1, 100);
    f->addRow(QStringLiteral("Vias:"), SpEdVias);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo"), this);
    tipo->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lt = new QHBoxLayout(tipo);
    Recibo = new QRadioButton(QStringLiteral("Recibo"), tipo);
    NotaPromissoria = new QRadioButton(QString::fromUtf8("Nota Promissória"), tipo);
    // Checked before toggled is connected further down, so RadioGroup1Click does not run while the
    // dialog is being built.
    Recibo->setChecked(true);
    lt->addWidget(Recibo);
    lt->addWidget(NotaPromissoria);
    f->addRow(tipo);
    EdNumero = edit(this, "EdNumero", 16);
    f->addRow(QString::fromUtf8("Número:"), EdNumero);
    MaEdEmissao = edit(this, "MaEdEmissao", 0);
    // The mask fixes the shape but not the calendar: 31/02/2024 fits it, so BtnImprimirClick still
    // has to test both dates.
    MaEdEmissao->setInputMask(QStringLiteral("99/99/9999;_"));
    MaEdEmissao->setText(QDate::currentDate().toString(kData));
    f->addRow(QString::fromUtf8("Data de Emissão:"), MaEdEmissao);
    MaEdPagamento = edit(this, "MaEdPagamento", 0);
    MaEdPagamento->setInputMask(QStringLiteral("99/99/9999;_"));
    MaEdPagamento->setText(QDate::currentDate().toString(kData));
    f->addRow(QStringLiteral("Data de Pagamento:"), MaEdPagamento);
    CheckBoxVisualizar = new QCheckBox(QString::fromUtf8("Visualizar impressão"), this);
    CheckBoxVisualizar->setObjectName(QStringLiteral("CheckBoxVisualizar"));
    CheckBoxVisualizar->setChecked(true);
    f->addRow(CheckBoxVisualizar);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("BtnImprimir"));
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("BtnSair"));
    barra->addWidget(imprimir);
    barra->addWidget(sair);
    raiz->addLayout(barra);
    connect(EditCliente, &QLineEdit::editingFinished, this, &TFrmReciboAvulso::EditClienteExit);
    connect(SpeedButtonCliente, &QToolButton::clicked, this, &TFrmReciboAvulso::SpeedButtonClienteClick);
    // One connection is enough: the two buttons share a parent and exclude each other, so a switch
    // in either direction toggles Recibo once.
    connect(Recibo, &QRadioButton::toggled, this, &TFrmReciboAvulso::RadioGroup1Click);
    connect(imprimir, &QPushButton::clicked, this, &TFrmReciboAvulso::BtnImprimirClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    EditCliente->setFocus();
}

// A cfcodigo of 0 stands for no registered client: the code becomes "0" and address and city are
// emptied, so nothing of an earlier client stays behind. The name is overwritten in both cases,
// and the focus moves on to the amount only when there is a name; otherwise the user stays where
// the name can still be typed.
void TFrmReciboAvulso::preencherCliente(const OneOffReceipt::ClienteAvulso& c)
{
    CodigoCliente = c.cfcodigo ? QString::number(c.cfcodigo) : QStringLiteral("0");
    EditNomeCliente->setText(c.nome);
    EnderecoCliente = c.cfcodigo ? c.endereco : QString();
    CidadeCliente = c.cfcodigo ? c.cidade : QString();
    if (!c.nome.isEmpty())
        editValor->setFocus();
}

void TFrmReciboAvulso::EditClienteExit()
{
    // An empty code leaves the other fields alone, so the user can pass through here and keep a
    // name typed by hand.
    if (EditCliente->text().trimmed().isEmpty())
        return;
    // setText does not emit editingFinished, so rewriting the code here does not call this slot
    // again. The look-up then uses the text as it now stands in the field.
    EditCliente->setText(StrZero(EditCliente->text().trimmed().toInt(), 5));
    preencherCliente(OneOffReceipt::cliente(EditCliente->text()));
}

void TFrmReciboAvulso::SpeedButtonClienteClick()
{
    QString codigo, registro;
    ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, QString(), QString(), registro);
    // A search closed without a choice leaves codigo empty; the code already in the field is kept
    // and looked up again. The direct call to preencherCliente is needed because setText does not
    // trigger EditClienteExit.
    if (!codigo.trimmed().isEmpty())
        EditCliente->setText(codigo.trimmed());
    preencherCliente(OneOffReceipt::cliente(EditCliente->text()));
}

void TFrmReciboAvulso::RadioGroup1Click()
{
    // A note allows 200 characters and a receipt 80. QLineEdit cuts text that exceeds a new limit,
    // so going from a 120-character note back to Recibo leaves the first 80.
    EditReferencia->setMaxLength(NotaPromissoria->isChecked() ? 200 : 80);
}

void TFrmReciboAvulso::BtnImprimirClick()
{
    // The client is read again at print time, for its cfcodigo and document. A code that finds
    // nobody is accepted as long as a name has been typed.
    const OneOffReceipt::ClienteAvulso c = OneOffReceipt::cliente(EditCliente->text());
    if (c.cfcodigo == 0 && EditNomeCliente->text().trimmed().isEmpty()) {
        ExibirMensagem(0, QString::fromUtf8("Necessário informar o cliente."), QStringLiteral("KvMarlo"),
                       EditCliente);
        return;
    }
    if (editValor->text().trimmed().isEmpty()) {
        ExibirMensagem(0, QString::fromUtf8("Necessário informar o valor."), QStringLiteral("KvMarlo"),
                       editValor);
        return;
    }
    if (EditReferencia->text().trimmed().isEmpty()) {
        ExibirMensagem(0, QString::fromUtf8("Necessário informar a referência."), QStringLiteral("KvMarlo"),
                       EditReferencia);
        return;
    }
    OneOffReceiptInput e;
    e.empresa = configuracaoEmpresa().CECODEMP;
    e.codigoCliente = EditCliente->text().trimmed();
    e.nomeCliente = EditNomeCliente->text();
    // A client typed by name has no record to take a document from, so the CPF label is followed
    // by what FormatarCpf makes of no number.
    e.documentoCliente = c.cfcodigo ? c.documento : QStringLiteral("CPF ") + FormatarCpf(QString());
    e.enderecoCliente = EnderecoCliente;
    e.cidadeCliente = CidadeCliente;
    // The earlier test only proved that the field is not blank; lerDinheiro throws on text it
    // cannot read as money, and that ends here as a message instead of leaving the slot.
    try {
        e.valor = campos::lerDinheiro(editValor->text());
    } catch (const std::exception&) {
        ExibirMensagem(1, QString::fromUtf8("Valor inválido."), QStringLiteral("KvMarlo"), editValor);
        return;
    }
    e.condicao = EditCondicao->text().trimmed();
    e.referencia = EditReferencia->text();
    e.numeroPromissoria = EdNumero->text();
    e.dataEmissao = QDate::fromString(MaEdEmissao->text(), kData);
    e.dataPagamento = QDate::fromString(MaEdPagamento->text(), kData);
    // An incomplete or impossible date parses to an invalid QDate. If both are bad, the message
    // points at the issue date first.
    if (!e.dataEmissao.isValid() || !e.dataPagamento.isValid()) {
        ExibirMensagem(1, QString::fromUtf8("Data inválida."), QStringLiteral("KvMarlo"),
                       e.dataEmissao.isValid() ? MaEdPagamento : MaEdEmissao);
        return;
    }
    e.vias = SpEdVias->value();
    const ui::ReportDocument paginas =
        NotaPromissoria->isChecked() ? OneOffReceipt::notaPromissoria(e) : OneOffReceipt::recibo(e);
    // A callback that has been set takes over completely and receives the preview switch as its
    // second argument. Without one, the last branch prints through a temporary preview object that
    // is never shown and is gone when the statement ends.
    if (mostrar)
        mostrar(paginas, CheckBoxVisualizar->isChecked());
    else if (CheckBoxVisualizar->isChecked())
        ui::TFrmQckrptPreview::MostrarRelatorio(paginas);
    else
        ui::TFrmQckrptPreview(paginas).imprimir();
}

bool TFrmReciboAvulso::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == EditCliente && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        SpeedButtonClienteClick();
        // Returning true ends the handling of F2 here, so the edit does not see the key.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace kv::finance::receivables
