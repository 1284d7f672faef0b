/*
 * Builds the filter panel of the cash flow in three variants and turns what the user entered into
 * a CashFlowFilter. Companies and accounts are typed as codes, checked, and added to list boxes
 * whose rows are mirrored by lists of codes and records at the same index, so each change must
 * touch them together. Changes to the accounts or to the balance date lead to calcularSaldo, which
 * fills the opening balance; a value typed by hand clears the accounts instead. The caller then
 * asks filtro() for the result, which is empty when a date is invalid.
 */
#include "finance/reports/forms/CashFlowFilterBox.h"

#include "db/DatabaseError.h"
#include "platform/ConversionError.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::finance::reports {

namespace {

const QString kLegendaSaldoFluxo = QStringLiteral("KV MARLO");

// The mask leaves unfilled positions out of text(), so a half-typed date is shorter than ten
// characters and dataDoTextoFluxo returns an invalid date for it.
QLineEdit* dataFluxo(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setFixedWidth(90);
    return e;
}

QLineEdit* digitosFluxo(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(tamanho);
    e->setFixedWidth(70);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// Without a focus policy a click leaves the focus in the edit, so pressing "+" does not first set
// off the exit checks in eventFilter.
QPushButton* botaoFluxo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setFixedWidth(36);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString valorFluxoTexto(const Decimal& d)
{
    return ui::formatNumber(d, QStringLiteral("0.00"));
}

}  // namespace

// Returns an invalid QDate for anything that is not a real date in this form, such as
// "31/02/2024", so callers must test isValid() before using it.
QDate dataDoTextoFluxo(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// diasSaldo_ is added to the balance date in calcularSaldo: with 10/05 in the field, Tela asks for
// the balances of 11/05 and the other variants for those of 10/05. The signals are connected after
// the fields get their starting values, so filling them here runs none of the slots.
CashFlowFilterBox::CashFlowFilterBox(Variante variante, QWidget* parent)
    : QWidget(parent), variante_(variante), diasSaldo_(variante == Variante::Tela ? 1 : 0)
{
    const bool relatorio = variante == Variante::Relatorio;
    const bool bancos = variante == Variante::Bancos;
    setObjectName(QStringLiteral("CashFlowFilterBox"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);

    auto* periodo = new QGroupBox(this);
    auto* pl = new QGridLayout(periodo);
    CoData = new QComboBox(periodo);
    CoData->setObjectName(QStringLiteral("CoData"));
    CoData->addItems(
        {QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Pagamento")});
    // Starts at "Vencimento". filtro() casts the index straight to DataFluxo and CoDataChange
    // tests for index 2, so the order of the items must not change on its own.
    CoData->setCurrentIndex(1);
    MaDataI = dataFluxo(periodo, "MaDataI");
    MaDataF = dataFluxo(periodo, "MaDataF");
    const QDate hoje = QDate::currentDate();
    MaDataI->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // The period ends on the last day of the current month: on 10/02/2024 this gives 29/02/2024.
    MaDataF->setText(
        QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    pl->addWidget(new QLabel(QStringLiteral("Ordem"), periodo), 0, 0);
    pl->addWidget(CoData, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Inicial"), periodo), 1, 0);
    pl->addWidget(MaDataI, 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("Final"), periodo), 2, 0);
    pl->addWidget(MaDataF, 2, 1);
    g->addWidget(periodo, 0, 0);

    RadioGroup_Tipo = new QGroupBox(this);
    RadioGroup_Tipo->setObjectName(QStringLiteral("RadioGroup_Tipo"));
    auto* rl = new QVBoxLayout(RadioGroup_Tipo);
    const QStringList textos{CashFlowCodes::textoSituacao(SituacaoFluxo::Abertos),
                             CashFlowCodes::textoSituacao(SituacaoFluxo::Quitados),
                             CashFlowCodes::textoSituacao(SituacaoFluxo::Todos)};
    // The positions matter: filtro() and CoDataChange address the buttons by index, 0 for open, 1
    // for settled and 2 for all.
    for (int i = 0; i < 3; ++i) {
        tipos[i] = new QRadioButton(textos[i], RadioGroup_Tipo);
        rl->addWidget(tipos[i]);
    }
    tipos[0]->setChecked(true);
    g->addWidget(RadioGroup_Tipo, 0, 1);

    auto* saldo = new QGroupBox(QStringLiteral("Data do Saldo"), this);
    grupoSaldo = saldo;
    auto* sl = new QGridLayout(saldo);
    MaDtaSaldo = dataFluxo(saldo, "MaDtaSaldo");
    // The Relatorio variant starts from yesterday's date, the others from today's.
    MaDtaSaldo->setText(hoje.addDays(relatorio ? -1 : 0).toString(QStringLiteral("dd/MM/yyyy")));
    edtatual = new QLineEdit(saldo);
    edtatual->setObjectName(QStringLiteral("edtatual"));
    auto* numero = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9]{0,13}([.,][0-9]{0,2})?")), edtatual);
    edtatual->setValidator(numero);
    edtatual->setText(QStringLiteral("0,00"));
    edtatual->setAlignment(Qt::AlignRight);
    sl->addWidget(MaDtaSaldo, 0, 0);
    sl->addWidget(new QLabel(QString::fromUtf8("Valor Inical"), saldo), 1, 0);
    sl->addWidget(edtatual, 2, 0);
    g->addWidget(saldo, 0, 2);
    // For Bancos the group is hidden but still built, so code that reads edtatual works in every
    // variant; there it keeps "0,00" unless set by code.
    saldo->setVisible(!bancos);

    auto* empresa = new QGroupBox(QStringLiteral("Empresa"), this);
    auto* el = new QGridLayout(empresa);
    MaEmpresa = digitosFluxo(empresa, "MaEmpresa", 4);
    // Object names depend on the variant: "BitBtn2" is the "+" button in Relatorio and the "-"
    // button in the others. Code should go through the members, not look buttons up by name.
    BtEmpresaMais = botaoFluxo(empresa, relatorio ? QStringLiteral("BitBtn2") : QStringLiteral("BitBtn1"),
                               QStringLiteral("+"));
    BtEmpresaMenos = botaoFluxo(empresa, relatorio ? QStringLiteral("BitBtn4") : QStringLiteral("BitBtn2"),
                                QStringLiteral("-"));
    BtEmpresaTodas = botaoFluxo(empresa, relatorio ? QStringLiteral("BitBtn5") : QStringLiteral("BitBtn4"),
                                QStringLiteral("++"));
    if (bancos)
        MaEmpresa->setMaxLength(4);
    ListBox_Empresa = new QListWidget(empresa);
    ListBox_Empresa->setObjectName(QStringLiteral("ListBox_Empresa"));
    ListBox_Empresa->setSelectionMode(QAbstractItemView::ExtendedSelection);
    el->addWidget(MaEmpresa, 0, 0);
    el->addWidget(BtEmpresaMais, 0, 1);
    el->addWidget(BtEmpresaMenos, 0, 2);
    el->addWidget(BtEmpresaTodas, 0, 3);
    el->addWidget(ListBox_Empresa, 1, 0, 1, 5);
    el->setColumnStretch(4, 1);
    g->addWidget(empresa, 1, 0, 1, 1);

    auto* contas = new QGroupBox(QStringLiteral("Contas"), this);
    auto* cl = new QGridLayout(contas);
    // Bancos takes account codes of up to 4 digits and uses its own object names; the other
    // variants take up to 6.
    MaContaCorrente = digitosFluxo(contas, bancos ? "MaContas" : "MaContaCorrente", bancos ? 4 : 6);
    BitCusto1 = botaoFluxo(contas, bancos ? QStringLiteral("BitBtn5") : QStringLiteral("BitCusto1"),
                           QStringLiteral("+"));
    BitCusto2 = botaoFluxo(contas, bancos ? QStringLiteral("BitBtn6") : QStringLiteral("BitCusto2"),
                           QStringLiteral("-"));
    BitBtn3 = botaoFluxo(contas, bancos ? QStringLiteral("BitBtn7") : QStringLiteral("BitBtn3"),
                         QStringLiteral("++"));
    ListBox_Conta = new QListWidget(contas);
    ListBox_Conta->setObjectName(bancos ? QStringLiteral("ListBox_Contas") : QStringLiteral("ListBox_Conta"));
    ListBox_Conta->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cl->addWidget(MaContaCorrente, 0, 0);
    cl->addWidget(BitCusto1, 0, 1);
    cl->addWidget(BitCusto2, 0, 2);
    cl->addWidget(BitBtn3, 0, 3);
    cl->addWidget(ListBox_Conta, 1, 0, 1, 5);
    cl->setColumnStretch(4, 1);
    g->addWidget(contas, 1, 1, 1, 2);

    connect(CoData, &QComboBox::currentIndexChanged, this, &CashFlowFilterBox::CoDataChange);
    connect(BtEmpresaMais, &QPushButton::clicked, this, &CashFlowFilterBox::adicionarEmpresa);
    connect(BtEmpresaMenos, &QPushButton::clicked, this, &CashFlowFilterBox::removerEmpresas);
    connect(BtEmpresaTodas, &QPushButton::clicked, this, &CashFlowFilterBox::todasEmpresas);
    connect(BitCusto1, &QPushButton::clicked, this, &CashFlowFilterBox::adicionarConta);
    connect(BitCusto2, &QPushButton::clicked, this, &CashFlowFilterBox::removerContas);
    connect(BitBtn3, &QPushButton::clicked, this, &CashFlowFilterBox::todasContas);
    // textEdited fires for typing but not for setText. The balance is read again as soon as the
    // tenth character completes a valid date, without waiting for the field to lose focus.
    connect(MaDtaSaldo, &QLineEdit::textEdited, this, [this](const QString&) {
        if (MaDtaSaldo->text().trimmed().size() == 10 && dataDoTextoFluxo(MaDtaSaldo->text()).isValid())
            calcularSaldo();
    });
    for (QWidget* w : {static_cast<QWidget*>(MaDtaSaldo), static_cast<QWidget*>(MaContaCorrente),
                       static_cast<QWidget*>(edtatual), static_cast<QWidget*>(MaEmpresa)})
        w->installEventFilter(this);
    // Enter moves on to the next field.
    for (QLineEdit* e : {MaDataI, MaDataF, MaEmpresa, MaContaCorrente, MaDtaSaldo, edtatual})
        connect(e, &QLineEdit::returnPressed, this, [this] { kv::ui::avancarCampo(this); });
}

// Stops at the first invalid date: it shows the error under the given caption, puts the focus on
// that field and returns nullopt. The chosen accounts are not part of the filter; they act through
// the opening balance.
std::optional<CashFlowFilter> CashFlowFilterBox::filtro(const QString& legenda)
{
    CashFlowFilter f;
    for (QLineEdit* e : {MaDataI, MaDataF}) {
        const QDate d = dataDoTextoFluxo(e->text());
        if (!d.isValid()) {
            MessageService::error(legenda, QString::fromUtf8("Data Inválida."));
            e->setFocus();
            return std::nullopt;
        }
        (e == MaDataI ? f.inicial : f.final) = d;
    }
    f.data = static_cast<DataFluxo>(CoData->currentIndex());
    f.situacao = tipos[1]->isChecked()   ? SituacaoFluxo::Quitados
                 : tipos[2]->isChecked() ? SituacaoFluxo::Todos
                                         : SituacaoFluxo::Abertos;
    QString valor = edtatual->text().trimmed();
    // Decimal::fromString is given a point as separator, so "1234,56" becomes "1234.56". An empty
    // field counts as zero.
    valor.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    f.saldoInicial = valor.isEmpty() ? Decimal() : Decimal::fromString(valor);
    f.empresas = codigosEmpresas_;
    return f;
}

// Choosing payment date forces "settled" and locks the group; the locked button stays checked, so
// filtro() still reads it. Any other choice unlocks the group and goes back to "open", even if
// "all" was selected before.
void CashFlowFilterBox::CoDataChange()
{
    const bool pagamento = CoData->currentIndex() == 2;
    tipos[pagamento ? 1 : 0]->setChecked(true);
    RadioGroup_Tipo->setEnabled(!pagamento);
}

QStringList CashFlowFilterBox::empresasDoUsuario() const
{
    users::TDadosUsuario& dados = users::loggedUser().dados();
    dados.PegarEmpresas();
    return dados.Empresas;
}

// The row and its code are appended together to keep the indexes equal. The edit is cleared
// whether or not the code was accepted.
void CashFlowFilterBox::adicionarEmpresa()
{
    const QString codigo = MaEmpresa->text().trimmed();
    if (codigo.isEmpty())
        return;
    if (users::frmUsuFiles().ValidarEmpresa(codigo, MaEmpresa, false)) {
        if (const auto e = CashFlowLists::empresa(codigo)) {
            ListBox_Empresa->addItem(e->texto());
            codigosEmpresas_ << e->codigo;
        }
    }
    MaEmpresa->clear();
}

// Runs from the end so that removing a row does not shift those still to be visited. takeItem
// hands over ownership, hence the delete.
void CashFlowFilterBox::removerEmpresas()
{
    for (int i = ListBox_Empresa->count() - 1; i >= 0; --i)
        if (ListBox_Empresa->item(i)->isSelected()) {
            delete ListBox_Empresa->takeItem(i);
            codigosEmpresas_.removeAt(i);
        }
    MaEmpresa->clear();
}

// Replaces the list instead of adding to it, so pressing the button twice does not double the
// companies.
void CashFlowFilterBox::todasEmpresas()
{
    ListBox_Empresa->clear();
    codigosEmpresas_.clear();
    for (const EmpresaFluxo& e : CashFlowLists::empresas(empresasDoUsuario())) {
        ListBox_Empresa->addItem(e.texto());
        codigosEmpresas_ << e.codigo;
    }
}

// A rejected code is wiped and the focus returns to the edit. An accepted one is looked up among
// the user's companies, and when found its row, record and code are appended together before the
// balance is recalculated from the records.
void CashFlowFilterBox::adicionarConta()
{
    const QString codigo = MaContaCorrente->text().trimmed();
    if (codigo.isEmpty())
        return;
    if (!users::frmUsuFiles().ValidarConta(codigo)) {
        MaContaCorrente->clear();
        MaContaCorrente->setFocus();
        return;
    }
    if (const auto c = CashFlowLists::conta(codigo, empresasDoUsuario())) {
        ListBox_Conta->addItem(textoConta(*c));
        registrosContas_ << c->registro;
        codigosContas_ << c->codigo.toInt();
        MaContaCorrente->clear();
        calcularSaldo();
    }
}

void CashFlowFilterBox::removerContas()
{
    for (int i = ListBox_Conta->count() - 1; i >= 0; --i)
        if (ListBox_Conta->item(i)->isSelected()) {
            delete ListBox_Conta->takeItem(i);
            registrosContas_.removeAt(i);
            codigosContas_.removeAt(i);
        }
    MaContaCorrente->clear();
    calcularSaldo();
}

void CashFlowFilterBox::todasContas()
{
    ListBox_Conta->clear();
    registrosContas_.clear();
    codigosContas_.clear();
    QList<ContaFluxo> todas = CashFlowLists::contas(empresasDoUsuario());
    // Bancos lists accounts by numeric code, so "9" comes before "10", which a text sort would
    // reverse. The stable sort keeps accounts with equal codes in the order they were read.
    if (variante_ == Variante::Bancos)
        std::stable_sort(todas.begin(), todas.end(), [](const ContaFluxo& a, const ContaFluxo& b) {
            return a.codigo.toInt() < b.codigo.toInt();
        });
    for (const ContaFluxo& c : todas) {
        ListBox_Conta->addItem(textoConta(c));
        registrosContas_ << c.registro;
        codigosContas_ << c.codigo.toInt();
    }
    calcularSaldo();
}

QString CashFlowFilterBox::textoConta(const ContaFluxo& c) const
{
    return variante_ == Variante::Bancos ? c.codigo + QLatin1Char('-') + c.apelido : c.texto();
}

// Does nothing for Bancos, whose balance group is hidden, and leaves the present amount alone
// while the date is invalid.
void CashFlowFilterBox::calcularSaldo()
{
    if (variante_ == Variante::Bancos)
        return;
    const QDate data = dataDoTextoFluxo(MaDtaSaldo->text());
    if (!data.isValid())
        return;
    // setText raises no key event, so filling the amount here does not reach the branch of
    // eventFilter that clears the accounts.
    edtatual->setText(
        valorFluxoTexto(CashFlowLists::saldoDasContas(registrosContas_, data.addDays(diasSaldo_))));
}

// Acts while an account code is still in the edit; with that edit empty it returns without
// checking the date.
void CashFlowFilterBox::MaDtaSaldoExit()
{
    if (MaContaCorrente->text().trimmed().isEmpty())
        return;
    if (!dataDoTextoFluxo(MaDtaSaldo->text()).isValid()) {
        MessageService::error(kLegendaSaldoFluxo, QString::fromUtf8("Data Inválida."));
        MaDtaSaldo->setFocus();
        return;
    }
    calcularSaldo();
}

// Checks the code on leaving the field but does not add it to the list; that is left to
// adicionarConta.
void CashFlowFilterBox::MaContaCorrenteExit()
{
    const QString codigo = MaContaCorrente->text().trimmed();
    if (codigo.isEmpty())
        return;
    if (!users::frmUsuFiles().ValidarConta(codigo)) {
        MaContaCorrente->clear();
        MaContaCorrente->setFocus();
    }
}

// Focus changes are passed on to the base class after the checks, so the edits still handle them.
// F2 is consumed by returning true.
bool CashFlowFilterBox::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == MaDtaSaldo)
            MaDtaSaldoExit();
        else if (objeto == MaContaCorrente)
            MaContaCorrenteExit();
    } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2 &&
               (objeto == MaEmpresa || objeto == MaContaCorrente)) {
        // F2: the search, whose chosen code fills the edit.
        QString codigo, registro;
        // The search just fills the edit. The code is validated and listed when "+" is pressed.
        if (objeto == MaEmpresa)
            ui::PesquisaEmpresa(QString(), codigo, registro);
        else
            ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
        if (!codigo.trimmed().isEmpty())
            static_cast<QLineEdit*>(objeto)->setText(codigo.trimmed());
        return true;
    } else if (evento->type() == QEvent::KeyPress && objeto == edtatual) {
        // A value typed by hand replaces the accounts' balances.
        ListBox_Conta->clear();
        // Both lists must be emptied along with the list box; leftover records would come back
        // into the next calcularSaldo and overwrite the typed amount with balances of accounts no
        // longer shown.
        registrosContas_.clear();
        codigosContas_.clear();
        MaContaCorrente->clear();
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace kv::finance::reports
