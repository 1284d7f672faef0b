#include "finance/bank/forms/TFrmTela_RelSaldo.h"
#include "db/BrazilianNumber.h"

#include "common/IniRoutines.h"
#include "db/DatabaseError.h"
#include "finance/bank/TFrmRel_Saldos_Contas.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "finance/bank/forms/PrinterGroup.h"
#include "ui/ReportDocument.h"
#include "ui/forms/FormMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

using comum::kIni;
const QString kSecaoRelSaldo = QStringLiteral("FrmTela_RelSaldo");
const QString kCaixa = QStringLiteral("KV MARLO");
const QStringList kTiposPag{QStringLiteral("Inclui Pendentes do Período"),
                            QStringLiteral("Inclui Todos os Pendentes"), QStringLiteral("Sem Pendentes"),
                            QStringLiteral("Somente os Pendentes  ")};

QDateEdit* dataEdit(QWidget* pai, const QDate& d)
{
    auto* e = new QDateEdit(d, pai);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    return e;
}

Decimal valorDigitadoRelSaldo(const QString& texto)
{
    return db::BrazilianNumber::decimalOrZero(texto);
}

}  // namespace

TFrmTela_RelSaldo::TFrmTela_RelSaldo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTela_RelSaldo"));
    setWindowTitle(QStringLiteral("Extrato de Contas "));
    auto* raiz = new QVBoxLayout(this);

    auto* grupoConta = new QGroupBox(QStringLiteral("Conta"), this);
    auto* lc = new QVBoxLayout(grupoConta);
    painel_ = new BankAccountPanel(grupoConta);
    lc->addWidget(painel_);
    MaContaCorrente = painel_->MaContaCorrente;
    SpConta = painel_->SpConta;
    LbBanco = painel_->LbBanco;
    LbAgencia = painel_->LbAgencia;
    LbConta = painel_->LbConta;
    LbApelido = painel_->LbApelido;
    LbNomeBanco = painel_->LbNomeBanco;
    raiz->addWidget(grupoConta);

    auto* linha = new QHBoxLayout;
    auto* grupoOrdem = new QGroupBox(QStringLiteral("Ordem"), this);
    auto* lo = new QGridLayout(grupoOrdem);
    CoOrdem = new QComboBox(grupoOrdem);
    CoOrdem->addItems({QStringLiteral("Data"), QStringLiteral("Documento"), QStringLiteral("Valor")});
    lo->addWidget(CoOrdem, 0, 0, 1, 4);
    MaInicial = new QLineEdit(grupoOrdem);
    MaInicial->setMaxLength(12);
    MaFinal = new QLineEdit(grupoOrdem);
    MaFinal->setMaxLength(12);
    NuInicial = new QLineEdit(grupoOrdem);
    NuFinal = new QLineEdit(grupoOrdem);
    auto* lIni = new QLabel(QStringLiteral("Inicial"), grupoOrdem);
    auto* lFim = new QLabel(QStringLiteral("Final"), grupoOrdem);
    lo->addWidget(lIni, 1, 0);
    lo->addWidget(MaInicial, 1, 1);
    lo->addWidget(NuInicial, 1, 1);
    lo->addWidget(lFim, 1, 2);
    lo->addWidget(MaFinal, 1, 3);
    lo->addWidget(NuFinal, 1, 3);
    linha->addWidget(grupoOrdem);

    auto* grupoPeriodo = new QGroupBox(QStringLiteral("Período"), this);
    auto* lp = new QGridLayout(grupoPeriodo);
    ComboBox_TipoData = new QComboBox(grupoPeriodo);
    ComboBox_TipoData->addItems({QStringLiteral("Pagamento"), QStringLiteral("Compensação")});
    lp->addWidget(ComboBox_TipoData, 0, 0, 1, 4);
    auto* intervalo = new QGroupBox(QStringLiteral(" Intervalo de Datas "), grupoPeriodo);
    auto* li = new QHBoxLayout(intervalo);
    const QDate hoje = QDate::currentDate();
    MaDataI = dataEdit(intervalo, QDate(hoje.year(), hoje.month(), 1));
    MaDataF = dataEdit(intervalo, hoje);
    li->addWidget(new QLabel(QStringLiteral("Inicial"), intervalo));
    li->addWidget(MaDataI);
    li->addWidget(new QLabel(QStringLiteral("Final"), intervalo));
    li->addWidget(MaDataF);
    lp->addWidget(intervalo, 1, 0, 1, 4);
    linha->addWidget(grupoPeriodo);
    raiz->addLayout(linha);

    auto* linha2 = new QHBoxLayout;
    RadioGroup_Tipo_Pag = new QGroupBox(QStringLiteral("Tipo"), this);
    auto* lt = new QVBoxLayout(RadioGroup_Tipo_Pag);
    for (const QString& t : kTiposPag) {
        auto* rb = new QRadioButton(t, RadioGroup_Tipo_Pag);
        tiposPag << rb;
        lt->addWidget(rb);
    }
    tiposPag.first()->setChecked(true);
    linha2->addWidget(RadioGroup_Tipo_Pag);
    auto* grupoModelo = new QGroupBox(this);
    auto* lm = new QVBoxLayout(grupoModelo);
    rbResumido = new QRadioButton(QStringLiteral("Extrato Resumido"), grupoModelo);
    rbDetalhado = new QRadioButton(QStringLiteral("Extrato Detalhado"), grupoModelo);
    rbResumido->setChecked(true);
    lm->addWidget(rbResumido);
    lm->addWidget(rbDetalhado);
    linha2->addWidget(grupoModelo);
    raiz->addLayout(linha2);

    impressora_ = new PrinterGroup(this);
    CBprinter = impressora_->CBprinter;
    LbTipo = impressora_->LbTipo;
    LbOnde = impressora_->LbOnde;
    EdVias = impressora_->EdVias;
    CBImpArq = impressora_->CBImpArq;
    CBPreview = impressora_->CBPreview;
    raiz->addWidget(impressora_);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BitBtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(BitBtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);

    connect(MaContaCorrente, &QLineEdit::editingFinished, this, &TFrmTela_RelSaldo::MaContaCorrenteExit);
    connect(SpConta, &QToolButton::clicked, this, &TFrmTela_RelSaldo::SpContaClick);
    connect(ComboBox_TipoData, &QComboBox::currentIndexChanged, this,
            &TFrmTela_RelSaldo::ComboBox_TipoDataChange);
    connect(CoOrdem, &QComboBox::currentIndexChanged, this, &TFrmTela_RelSaldo::CoOrdemChange);
    connect(MaInicial, &QLineEdit::editingFinished, this, &TFrmTela_RelSaldo::MaInicialExit);
    connect(NuInicial, &QLineEdit::editingFinished, this, &TFrmTela_RelSaldo::NuInicialExit);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmTela_RelSaldo::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::reject);

    // The kind of date last used; "Compensação" the first time.
    ComboBox_TipoData->setCurrentIndex(
        LerIni(kSecaoRelSaldo, QStringLiteral("Periodo"), QStringLiteral("1"), kIni).toInt() == 0 ? 0 : 1);
    ComboBox_TipoDataChange();
    CoOrdemChange();
    auto* teclas = new FieldKeys(this);
    teclas->on(MaContaCorrente, [this](QKeyEvent& k) { return MaContaCorrenteKeyDown(k); });
}

bool TFrmTela_RelSaldo::MaContaCorrenteKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpContaClick(); });
}

void TFrmTela_RelSaldo::applyRequest(const Request& p)
{
    MaContaCorrente->setText(p.conta);
    MaContaCorrenteExit();
    setDataInicial(p.inicio);
    setDataFinal(p.fim);
    setOrdem(p.ordem);
    MaInicial->setText(p.documentoInicial);
    MaFinal->setText(p.documentoFinal);
    NuInicial->setText(p.valorInicial);
    NuFinal->setText(p.valorFinal);
    setTipoData(p.tipoData);
}

QString TFrmTela_RelSaldo::conta() const
{
    return MaContaCorrente->text();
}

void TFrmTela_RelSaldo::setConta(const QString& codigo)
{
    MaContaCorrente->setText(codigo);
}

QDate TFrmTela_RelSaldo::dataInicial() const
{
    return MaDataI->date();
}

void TFrmTela_RelSaldo::setDataInicial(const QDate& d)
{
    if (d.isValid())
        MaDataI->setDate(d);
}

QDate TFrmTela_RelSaldo::dataFinal() const
{
    return MaDataF->date();
}

void TFrmTela_RelSaldo::setDataFinal(const QDate& d)
{
    if (d.isValid())
        MaDataF->setDate(d);
}

int TFrmTela_RelSaldo::ordem() const
{
    return CoOrdem->currentIndex();
}

void TFrmTela_RelSaldo::setOrdem(int ordem)
{
    CoOrdem->setCurrentIndex(std::clamp(ordem, 0, 2));
}

int TFrmTela_RelSaldo::tipoData() const
{
    return ComboBox_TipoData->currentIndex();
}

void TFrmTela_RelSaldo::setTipoData(int tipo)
{
    ComboBox_TipoData->setCurrentIndex(tipo == 0 ? 0 : 1);
}

void TFrmTela_RelSaldo::MaContaCorrenteExit()
{
    conta_ = painel_->procurar();
}

void TFrmTela_RelSaldo::SpContaClick()
{
    if (auto conta = painel_->pesquisar())
        conta_ = conta;
}

void TFrmTela_RelSaldo::ComboBox_TipoDataChange()
{
    tiposPag.first()->setChecked(true);
    RadioGroup_Tipo_Pag->setVisible(ComboBox_TipoData->currentIndex() == 0);
}

void TFrmTela_RelSaldo::CoOrdemChange()
{
    const int o = CoOrdem->currentIndex();
    MaInicial->setVisible(o == 1);
    MaFinal->setVisible(o == 1);
    NuInicial->setVisible(o == 2);
    NuFinal->setVisible(o == 2);
    for (QLabel* l : CoOrdem->parentWidget()->findChildren<QLabel*>())
        l->setVisible(o != 0);
    (o == 1   ? static_cast<QWidget*>(MaInicial)
     : o == 2 ? NuInicial
              : static_cast<QWidget*>(MaDataI))
        ->setFocus();
}

void TFrmTela_RelSaldo::MaInicialExit()
{
    if (MaFinal->text().trimmed().isEmpty())
        MaFinal->setText(MaInicial->text());
}

void TFrmTela_RelSaldo::NuInicialExit()
{
    if (NuFinal->text().trimmed().isEmpty())
        NuFinal->setText(NuInicial->text());
}

void TFrmTela_RelSaldo::CBPreviewClick()
{
    impressora_->CBPreviewClick();
}

void TFrmTela_RelSaldo::CBImpArqClick()
{
    impressora_->CBImpArqClick();
}

void TFrmTela_RelSaldo::CBprinterChange()
{
    impressora_->CBprinterChange();
}

AccountStatement::Filtro TFrmTela_RelSaldo::filtro() const
{
    AccountStatement::Filtro f;
    f.conta = conta_ ? conta_->registro : 0;
    f.inicio = MaDataI->date();
    f.fim = MaDataF->date();
    f.tipoData = ComboBox_TipoData->currentIndex() == 0 ? AccountStatement::TipoData::Pagamento
                                                        : AccountStatement::TipoData::Compensacao;
    for (int i = 0; i < tiposPag.size(); ++i)
        if (tiposPag.at(i)->isChecked())
            f.pendentes = AccountStatement::Pendentes(i);
    f.ordem = AccountStatement::Ordem(CoOrdem->currentIndex());
    f.documentoInicial = MaInicial->text().trimmed();
    f.documentoFinal = MaFinal->text().trimmed();
    f.valorInicial = valorDigitadoRelSaldo(NuInicial->text());
    f.valorFinal = valorDigitadoRelSaldo(NuFinal->text());
    return f;
}

ui::ReportDocument TFrmTela_RelSaldo::documento() const
{
    const AccountStatement::Filtro f = filtro();
    TFrmRel_Saldos_Contas::Cabecalho c;
    if (conta_) {
        c.agencia = conta_->agencia;
        c.banco = conta_->bancoNome;
        c.conta = conta_->conta;
        c.apelido = conta_->apelido;
    }
    c.periodoInicial = MaDataI->text();
    c.periodoFinal = MaDataF->text();
    c.ordem = CoOrdem->currentText();
    if (f.ordem == AccountStatement::Ordem::Data) {
        c.tipoTexto = f.tipoData == AccountStatement::TipoData::Compensacao
                          ? QStringLiteral("Compensação")
                          : QStringLiteral("Pagamento ") + kTiposPag.at(int(f.pendentes));
    }
    c.tipoData = f.tipoData;
    c.fim = f.fim;
    if (rbDetalhado->isChecked()) {
        TFrmRel_Saldos_Contas_Analitico::FormCreate(c);
        return TFrmRel_Saldos_Contas_Analitico::QuickRep1(AccountStatement::detalhado(f), c);
    }
    TFrmRel_Saldos_Contas::QuickRep1BeforePrint(c);
    return TFrmRel_Saldos_Contas::QuickRep1(AccountStatement::resumido(f), c);
}

void TFrmTela_RelSaldo::BitBtnImprimirClick()
{
    GravarIni(kSecaoRelSaldo, QStringLiteral("Periodo"), QString::number(ComboBox_TipoData->currentIndex()),
              kIni);
    if (!conta_) {
        ExibirMensagem(1, QStringLiteral("Conta não Encontrada."), kCaixa, MaContaCorrente);
        return;
    }
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ui::ReportDocument doc = documento();
        QApplication::restoreOverrideCursor();
        impressora_->entregar(doc, this);
    } catch (const db::DatabaseError& e) {
        QApplication::restoreOverrideCursor();
        ExibirMensagem(1, QStringLiteral("Ocorreu o seguint erro:\n") + e.message(),
                       QStringLiteral("KvMarlo"), nullptr);
    }
}

}  // namespace kv::finance::bank
