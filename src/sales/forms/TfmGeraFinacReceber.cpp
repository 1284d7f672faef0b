/*
 * Splits the receivable of an order into instalments and lets the user adjust them before
 * accepting. The first dialog keeps the input, the payment rule and the instalment list;
 * PrepararParcelas rebuilds that list and mostrar redraws the grid from it. A double click on a
 * row hands a copy of that instalment to the second dialog, which checks date, amount and
 * settlement data, and an accepted copy replaces the row through definirParcela. PrepararParcelas
 * has to run first, since the rebuild button reuses the input it stored. Nothing is written to the
 * database here: both dialogs only change values in memory.
 */
#include "sales/forms/TfmGeraFinacReceber.h"
#include "db/BrazilianNumber.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "sales/OrderValues.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

// The format must stay equal to the one TfmParcReceber::BtnGravarClick parses and to the mask of
// its date edit. 5 March 2024 becomes "05/03/2024", and an invalid date gives an empty string.
QString textoData(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Text that is not a number gives nullopt, which is distinct from a typed zero. The amount is
// rounded to cents here, so 10.126 is kept as 10.13.
std::optional<Decimal> valorDigitado(const QString& texto)
{
    const auto valor = db::BrazilianNumber::decimal(texto);
    return valor ? std::optional<Decimal>(valor->rounded(2)) : std::nullopt;
}

}  // namespace

// Builds the widgets first and connects the signals last, so setting the initial choices does not
// run the handlers.
TfmGeraFinacReceber::TfmGeraFinacReceber(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmGeraFinacReceber"));
    setWindowTitle(QStringLiteral("Parcelas do Pedido "));
    auto* raiz = new QVBoxLayout(this);
    auto* dias = new QGroupBox(QStringLiteral(" Dias de Intervalo "), this);
    auto* dl = new QHBoxLayout(dias);
    diario_ = new QRadioButton(QStringLiteral("Intervalo diário das parcelas"), dias);
    mensal_ = new QRadioButton(QStringLiteral("Intervalo mensal das parcelas"), dias);
    diario_->setChecked(true);
    intervalo_ = new QLineEdit(dias);
    intervalo_->setValidator(new QIntValidator(1, 365, intervalo_));
    intervalo_->setMaximumWidth(60);
    auto* reformular = new QPushButton(QStringLiteral("Reformular datas"), dias);
    dl->addWidget(diario_);
    dl->addWidget(mensal_);
    dl->addWidget(new QLabel(QStringLiteral("Intervalo de Dias"), dias));
    dl->addWidget(intervalo_);
    dl->addWidget(reformular);
    raiz->addWidget(dias);
    // The suffix choice has its own group box because radio buttons are exclusive among siblings
    // of one parent. With a shared parent, choosing a suffix would clear the interval choice.
    auto* tipoSufixo = new QGroupBox(this);
    auto* tl = new QHBoxLayout(tipoSufixo);
    letra_ = new QRadioButton(QStringLiteral("Documento /Letra     -> ex 1000/A"), tipoSufixo);
    numero_ = new QRadioButton(QStringLiteral("Documento/Numero  -> ex 1000/01"), tipoSufixo);
    letra_->setChecked(true);
    tl->addWidget(letra_);
    tl->addWidget(numero_);
    tl->addStretch();
    raiz->addWidget(tipoSufixo);
    grade_ = new QTableWidget(0, 4, this);
    grade_->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Parcela"),
                                       QStringLiteral("Vencimento"), QStringLiteral("Valor")});
    // The grid only displays parcelas_. Editing cells in place would change the text and leave the
    // list as it was.
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->verticalHeader()->hide();
    raiz->addWidget(grade_);
    auto* rodape = new QHBoxLayout;
    sufixo_ = new QCheckBox(QStringLiteral("Sufixo de Parcelamento"), this);
    sufixo_->setChecked(true);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    rodape->addWidget(sufixo_);
    rodape->addStretch();
    rodape->addWidget(ok_);
    rodape->addWidget(cancelar_);
    raiz->addLayout(rodape);
    resize(520, 360);

    // One connection covers both directions, because mensal_ also toggles when diario_ is chosen.
    connect(mensal_, &QRadioButton::toggled, this, [this](bool) { RaIntervaloClick(); });
    connect(reformular, &QPushButton::clicked, this, &TfmGeraFinacReceber::BiDatasClick);
    connect(grade_, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { DBGrid1DblClick(linha); });
    connect(ok_, &QPushButton::clicked, this, &TfmGeraFinacReceber::BtnGravarClick);
    connect(cancelar_, &QPushButton::clicked, this, &TfmGeraFinacReceber::BtnCancelarClick);
}

// Monthly always puts 30 in the field. Going back to daily fills in the rule's interval only when
// the field is empty, so a value already there, including that 30, stays. The instalments
// themselves change only at the next PrepararParcelas.
void TfmGeraFinacReceber::RaIntervaloClick()
{
    if (mensal_->isChecked())
        intervalo_->setText(QStringLiteral("30"));
    else if (intervalo_->text().trimmed().isEmpty() && regra_.existe)
        intervalo_->setText(QString::number(regra_.intervaloDias));
}

// Rebuilds the whole list from the input and the payment rule, so changes made to single
// instalments are lost. Returns false, with an empty grid, when the payment form has no rule.
bool TfmGeraFinacReceber::PrepararParcelas(const OrderInstalmentInput& entrada)
{
    entrada_ = entrada;
    // The company's suffix style is applied only on the first call. Later rebuilds keep the style
    // the user picked.
    if (!sufixoDefinido_) {
        (OrderInstalments::sufixoPorLetra(entrada.empresa) ? letra_ : numero_)->setChecked(true);
        sufixoDefinido_ = true;
    }
    regra_ = OrderInstalments::lerRegra(entrada.formaPagamento);
    parcelas_.clear();
    // Runs before the list is built, so a cleared field falls back to the rule's interval instead
    // of being read as 0 by toInt.
    if (regra_.existe && intervalo_->text().trimmed().isEmpty())
        intervalo_->setText(QString::number(regra_.intervaloDias));
    if (regra_.existe)
        parcelas_ = OrderInstalments::montar(entrada_, regra_, mensal_->isChecked(),
                                             intervalo_->text().toInt(), letra_->isChecked());
    mostrar();
    return regra_.existe;
}

// Redraws every row from parcelas_, so the row number equals the list index that the double click
// relies on.
void TfmGeraFinacReceber::mostrar()
{
    grade_->setRowCount(int(parcelas_.size()));
    for (int i = 0; i < parcelas_.size(); ++i) {
        const OrderInstalment& p = parcelas_[i];
        // The order must match the header labels set in the constructor; index 3 is the amount,
        // aligned right below.
        const QStringList celulas{p.numero, p.parcela, textoData(p.data), formatarValor(p.valor, 2)};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas[c]);
            if (c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid takes ownership of the item and deletes the one it replaces, so repeated
            // redraws do not leak.
            grade_->setItem(i, c, item);
        }
    }
}

// Replaces one instalment and redraws. An index outside the list is ignored; the other instalments
// are not recalculated, so their sum may change.
void TfmGeraFinacReceber::definirParcela(int linha, const OrderInstalment& parcela)
{
    if (linha < 0 || linha >= parcelas_.size())
        return;
    parcelas_[linha] = parcela;
    mostrar();
}

// Builds again from the stored input, with the interval, period and suffix now on screen.
void TfmGeraFinacReceber::BiDatasClick()
{
    PrepararParcelas(entrada_);
}

// The index is checked before parcelas_ is read. The editor works on its own copy, so leaving it
// without saving changes nothing in the list.
void TfmGeraFinacReceber::DBGrid1DblClick(int linha)
{
    if (linha < 0 || linha >= parcelas_.size())
        return;
    TfmParcReceber editor(parcelas_[linha], entrada_.empresa, this);
    if (ModalRunner::exec(editor) == QDialog::Accepted)
        definirParcela(linha, editor.parcela());
}

// Only closes the dialog as accepted; the instalments stay in parcelas_.
void TfmGeraFinacReceber::BtnGravarClick()
{
    accept();
}

void TfmGeraFinacReceber::BtnCancelarClick()
{
    if (MessageService::question(configuracaoEmpresa().caption,
                                 QStringLiteral("Deseja sair sem gerar os títulos no Contas a Receber?")) ==
        MessageButton::Yes)
        reject();
}

// Edits a copy of one instalment. Number and suffix are shown read-only, and parcela_ changes only
// when BtnGravarClick succeeds.
TfmParcReceber::TfmParcReceber(const OrderInstalment& parcela, const QString& empresa, QWidget* parent)
    : QDialog(parent), parcela_(parcela), empresa_(empresa)
{
    setObjectName(QStringLiteral("fmParcReceber"));
    setWindowTitle(QStringLiteral("Parcela à Receber"));
    auto* raiz = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    auto* numero = new QLineEdit(parcela.numero, this);
    numero->setReadOnly(true);
    auto* sufixo = new QLineEdit(parcela.parcela, this);
    sufixo->setReadOnly(true);
    vencimento_ = new QLineEdit(textoData(parcela.data), this);
    vencimento_->setInputMask(QStringLiteral("99/99/9999;_"));
    valor_ = new QLineEdit(formatarValor(parcela.valor, 2), this);
    campos->addRow(QStringLiteral("Número"), numero);
    campos->addRow(QStringLiteral("Parcela"), sufixo);
    campos->addRow(QStringLiteral("Vencimento"), vencimento_);
    campos->addRow(QStringLiteral("Valor"), valor_);
    raiz->addLayout(campos);
    baixar_ = new QCheckBox(QStringLiteral("Baixar automático"), this);
    raiz->addWidget(baixar_);
    auto* grupo = new QGroupBox(QStringLiteral("Tipo e Conta para baixa automática"), this);
    grupoBaixa_ = grupo;
    auto* gl = new QFormLayout(grupo);
    tipo_ = new QLineEdit(parcela.codigoTipo, grupo);
    tipo_->setMaxLength(4);
    conta_ = new QLineEdit(parcela.codigoConta, grupo);
    conta_->setInputMask(QStringLiteral("99999;_"));
    gl->addRow(QStringLiteral("Tipo"), tipo_);
    gl->addRow(QStringLiteral("Conta"), conta_);
    raiz->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    auto* gravar = new QPushButton(QStringLiteral("&Gravar"), this);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    botoes->addWidget(gravar);
    botoes->addWidget(sair);
    raiz->addLayout(botoes);
    // The box is ticked before toggled is connected, so opening a settled instalment does not move
    // the focus to the type. Visibility and height are therefore set by hand, and the two heights
    // must match those in the handler.
    baixar_->setChecked(parcela.baixado);
    grupo->setVisible(parcela.baixado);
    setFixedHeight(parcela.baixado ? 236 : 147);
    connect(baixar_, &QCheckBox::toggled, this, [this](bool on) {
        grupoBaixa_->setVisible(on);
        setFixedHeight(on ? 236 : 147);
        if (on)
            tipo_->setFocus();
    });
    tipo_->setObjectName(QStringLiteral("MaTP_REGISTRO"));
    conta_->setObjectName(QStringLiteral("EdConta"));
    ui::adicionarPesquisa(tipo_, QStringLiteral("SpTipo"), [this] { SpTipoClick(); });
    ui::adicionarPesquisa(conta_, QStringLiteral("SpConta"), [this] { SpContaClick(); });
    connect(tipo_, &QLineEdit::editingFinished, this, [this] { MaTP_REGISTROExit(); });
    connect(conta_, &QLineEdit::editingFinished, this, [this] { EdContaExit(); });
    connect(gravar, &QPushButton::clicked, this, &TfmParcReceber::BtnGravarClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmParcReceber::SpTipoClick()
{
    // The title types of the current company; the types' registry adds one.
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, empresa_, QStringLiteral("S"), registro);
    // The search answers the key with its company ("81 - 0001").
    const int chave = registro.section(QLatin1Char(' '), 0, 0).toInt();
    // An empty or non-numeric answer converts to 0, so this also covers a cancelled search.
    if (chave <= 0)
        return;
    const std::optional<QString> escolhido = OrderInstalments::codigoDoTipo(chave);
    if (!escolhido)
        return;
    tipo_->setText(*escolhido);
    // setText does not emit editingFinished, so the check is called directly.
    MaTP_REGISTROExit();
}

void TfmParcReceber::SpContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    conta_->setText(codigo.trimmed());
    EdContaExit();
}

// Writes the completed code back into the edit and looks it up for the company. An empty code
// passes, since an instalment that is not settled needs no type; an unknown one shows an error,
// takes the focus back and returns false.
bool TfmParcReceber::MaTP_REGISTROExit()
{
    const QString codigo = OrderInstalments::completarTipo(tipo_->text());
    if (codigo.isEmpty())
        return true;
    tipo_->setText(codigo);
    if (!OrderInstalments::tipoPorCodigo(empresa_, codigo)) {
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Tipo não encontrado."));
        tipo_->setFocus();
        return false;
    }
    return true;
}

// Same rules as for the type, except that the code is only trimmed, not completed.
bool TfmParcReceber::EdContaExit()
{
    const QString codigo = conta_->text().trimmed();
    if (codigo.isEmpty())
        return true;
    if (!OrderInstalments::contaPorCodigo(empresa_, codigo)) {
        MessageService::warning(configuracaoEmpresa().caption, QStringLiteral("Conta não encontrada."));
        conta_->setFocus();
        return false;
    }
    return true;
}

// Collects the fields into a copy and validates it step by step. Each failure returns with the
// dialog open and parcela_ untouched, so a half-checked instalment never gets out.
void TfmParcReceber::BtnGravarClick()
{
    OrderInstalment p = parcela_;
    const QDate d = QDate::fromString(vencimento_->text(), QStringLiteral("dd/MM/yyyy"));
    const std::optional<Decimal> v = valorDigitado(valor_->text());
    // An unfinished date such as "12/03/" does not parse and stops here, as does an amount that is
    // not a number.
    if (!d.isValid() || !v) {
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Data ou valor inválido."));
        return;
    }
    p.data = d;
    p.valor = *v;
    p.baixado = baixar_->isChecked();
    p.codigoTipo = OrderInstalments::completarTipo(tipo_->text());
    p.codigoConta = conta_->text().trimmed();
    // The focus goes to the type when its code is empty and to the account otherwise.
    if (const std::optional<QString> falta = OrderInstalments::verificarBaixa(p)) {
        MessageService::error(QStringLiteral("KvMarlo"), *falta);
        (p.codigoTipo.isEmpty() ? tipo_ : conta_)->setFocus();
        return;
    }
    // Settling needs the keys behind both codes, so they are looked up again whatever the exit
    // checks reported. If neither is found, the message names the type. The settlement date is the
    // current day, also when an already settled instalment is saved again.
    if (p.baixado) {
        const std::optional<int> tipo = OrderInstalments::tipoPorCodigo(empresa_, p.codigoTipo);
        const std::optional<int> conta = OrderInstalments::contaPorCodigo(empresa_, p.codigoConta);
        if (!tipo || !conta) {
            MessageService::error(QStringLiteral("KvMarlo"),
                                  QStringLiteral("Problemas na Baixa. Baixa não Efetuada\n") +
                                      (tipo ? QStringLiteral("Conta não encontrada.")
                                            : QStringLiteral("Tipo não encontrado.")));
            return;
        }
        p.tipo = *tipo;
        p.conta = *conta;
        p.dataBaixa = QDate::currentDate();
    } else {
        // Unticking the box clears the keys and date of an earlier settlement, while the typed
        // codes stay in the instalment.
        p.tipo = p.conta = 0;
        p.dataBaixa = {};
    }
    parcela_ = p;
    accept();
}

}  // namespace kv::sales
