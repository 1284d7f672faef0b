#include "finance/bank/forms/TfrmConsultaMovi.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/IniRoutines.h"
#include "common/MonthClosingChecks.h"
#include "db/DatabaseError.h"
#include "finance/bank/BankMovementEntry.h"
#include "finance/bank/BankServices.h"
#include "finance/bank/MovementsByCode.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/TFrmBaixaMovimentacao.h"
#include "finance/bank/forms/TFrmTela_RelSaldo.h"
#include "finance/bank/forms/TfrmCadLactoBanco.h"
#include "finance/receivables/ReceivablesServices.h"
#include "platform/MessageService.h"
#include "ui/FormEntryTypes.h"
#include "ui/NumberMask.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

const QString kIni = QStringLiteral("KVMARLO.INI");
const QString kFormato = QStringLiteral("dd/MM/yyyy");
const QColor kCompensada(194, 243, 254);

QDate dataDe(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), kFormato);
}

bool vazia(const QLineEdit* e)
{
    return QString(e->text()).remove(QLatin1Char('/')).trimmed().isEmpty();
}

QLineEdit* campoData(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMinimumWidth(105);
    e->setMaximumWidth(120);
    return e;
}

QLineEdit* saldo(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(130);
    return e;
}

QString dinheiro(const Decimal& v)
{
    return ui::formatNumber(v, QStringLiteral("#,###,##0.00"));
}

Decimal numero(const QLineEdit* e)
{
    try {
        return e->text().trimmed().isEmpty() ? Decimal() : TextoParaValor(e->text());
    } catch (const std::exception&) {
        return Decimal();
    }
}

QTableWidget* grade(QWidget* pai, const QString& nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(pai);
    g->setObjectName(nome);
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

void celula(QTableWidget* g, int linha, int coluna, const QString& texto, bool direita = false)
{
    auto* item = new QTableWidgetItem(texto);
    if (direita)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, item);
}

}  // namespace

TfrmConsultaMovi::TfrmConsultaMovi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConsultaMovi"));
    setWindowTitle(QString::fromUtf8("Extrato de Movimentação"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;

    auto* gConta = new QGroupBox(QStringLiteral("Conta"), this);
    auto* lConta = new QVBoxLayout(gConta);
    painel_ = new BankAccountPanel(gConta);
    MaContaCorrente = painel_->MaContaCorrente;
    MaContaCorrente->setMaxLength(5);
    SpConta = painel_->SpConta;
    lConta->addWidget(painel_);
    topo->addWidget(gConta, 2);

    auto* gSelecao = new QGroupBox(QString::fromUtf8(" Seleção "), this);
    auto* lSel = new QGridLayout(gSelecao);
    CoOrdem = new QComboBox(gSelecao);
    CoOrdem->setObjectName(QStringLiteral("CoOrdem"));
    CoOrdem->addItems({QStringLiteral("Data"), QStringLiteral("Identificador"), QStringLiteral("Valor"),
                       QString::fromUtf8("Código"), QStringLiteral("Registro")});
    lSel->addWidget(CoOrdem, 0, 0, 1, 2);
    lbInicial = new QLabel(QStringLiteral("Inicial"), gSelecao);
    lbFinal = new QLabel(QStringLiteral("Final"), gSelecao);
    MaInicial = new QLineEdit(gSelecao);
    MaFinal = new QLineEdit(gSelecao);
    MaInicial->setMaxLength(12);
    MaFinal->setMaxLength(12);
    NuInicial = new QLineEdit(gSelecao);
    NuFinal = new QLineEdit(gSelecao);
    lSel->addWidget(lbInicial, 1, 0);
    lSel->addWidget(MaInicial, 1, 1);
    lSel->addWidget(NuInicial, 1, 1);
    lSel->addWidget(lbFinal, 2, 0);
    lSel->addWidget(MaFinal, 2, 1);
    lSel->addWidget(NuFinal, 2, 1);
    lbTipo = new QLabel(QStringLiteral("Tipo"), gSelecao);
    cbTipo = new QComboBox(gSelecao);
    cbTipo->addItems({QString::fromUtf8("Créditos"), QString::fromUtf8("Débitos")});
    lbCodigo = new QLabel(QStringLiteral("Codigo"), gSelecao);
    edCodigo = new QLineEdit(gSelecao);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->setInputMask(QStringLiteral("999.999;_"));
    BtnCodigo = new QToolButton(gSelecao);
    BtnCodigo->setText(QStringLiteral("Pesquisar"));
    lSel->addWidget(lbTipo, 3, 0);
    lSel->addWidget(cbTipo, 3, 1);
    lSel->addWidget(lbCodigo, 4, 0);
    auto* lc = new QHBoxLayout;
    lc->addWidget(edCodigo);
    lc->addWidget(BtnCodigo);
    lSel->addLayout(lc, 4, 1);
    topo->addWidget(gSelecao, 1);

    auto* gPeriodo = new QGroupBox(QString::fromUtf8("Período"), this);
    auto* lPer = new QGridLayout(gPeriodo);
    MaDataI = campoData(gPeriodo, QStringLiteral("MaDataI"));
    MaDataF = campoData(gPeriodo, QStringLiteral("MaDataF"));
    lPer->addWidget(new QLabel(QStringLiteral("Inicial"), gPeriodo), 0, 0);
    lPer->addWidget(MaDataI, 0, 1);
    lPer->addWidget(new QLabel(QStringLiteral("Final"), gPeriodo), 1, 0);
    lPer->addWidget(MaDataF, 1, 1);
    auto* gOrdem = new QGroupBox(QStringLiteral(" Ordem "), gPeriodo);
    auto* lo = new QVBoxLayout(gOrdem);
    rgOrdemPagamento = new QRadioButton(QStringLiteral("Pagamento"), gOrdem);
    rgOrdemCompensacao = new QRadioButton(QString::fromUtf8("Compensação"), gOrdem);
    rgOrdemCompensacao->setChecked(true);
    lo->addWidget(rgOrdemPagamento);
    lo->addWidget(rgOrdemCompensacao);
    lPer->addWidget(gOrdem, 0, 2, 2, 1);
    chkPendentes = new QCheckBox(QString::fromUtf8("só pendentes"), gPeriodo);
    chkPendentes->setChecked(true);
    chkPendentes->setEnabled(false);
    CheckBox_detalhes = new QCheckBox(QStringLiteral("Detalhes"), gPeriodo);
    CheckBox_detalhes->setChecked(true);
    CheckBox_Saldos = new QCheckBox(QStringLiteral("Atualizar Saldos "), gPeriodo);
    CheckBox_Saldos->setChecked(true);
    CheckBox_Saldos->hide();
    lPer->addWidget(chkPendentes, 2, 0, 1, 2);
    lPer->addWidget(CheckBox_detalhes, 2, 2);
    topo->addWidget(gPeriodo, 1);

    auto* coluna = new QVBoxLayout;
    auto* gTelas = new QGroupBox(QStringLiteral("Telas"), this);
    auto* lt = new QVBoxLayout(gTelas);
    rgBaixaBaixa = new QRadioButton(QStringLiteral("Baixa"), gTelas);
    rgBaixaMovimento = new QRadioButton(QStringLiteral("Movimento"), gTelas);
    rgBaixaBaixa->setChecked(true);
    lt->addWidget(rgBaixaBaixa);
    lt->addWidget(rgBaixaMovimento);
    coluna->addWidget(gTelas);
    auto* gBaixa = new QGroupBox(QStringLiteral("Baixa"), this);
    auto* lb = new QVBoxLayout(gBaixa);
    lb->addWidget(new QLabel(QString::fromUtf8("Data da Compensação"), gBaixa));
    MaDtaBaixa = campoData(gBaixa, QStringLiteral("MaDtaBaixa"));
    MaDtaBaixa->setText(QDate::currentDate().toString(kFormato));
    lb->addWidget(MaDtaBaixa);
    coluna->addWidget(gBaixa);
    topo->addLayout(coluna);
    raiz->addLayout(topo);

    DBGrid1 = grade(this, QStringLiteral("DBGrid1"),
                    {QStringLiteral("Identificador"), QStringLiteral("Pagamento"), QString::fromUtf8("Compensação"),
                     QStringLiteral("Historico"), QStringLiteral("Valor"), QString::fromUtf8("Crédito"),
                     QString::fromUtf8("Débito"), QStringLiteral("Registros")});
    DBGrid1->setColumnWidth(2, 90);
    DBGrid1->setColumnWidth(3, 260);
    raiz->addWidget(DBGrid1, 3);

    pnDetalhes = new QGroupBox(this);
    auto* ld = new QHBoxLayout(pnDetalhes);
    DBGrid2 = grade(pnDetalhes, QStringLiteral("DBGrid2"),
                    {QStringLiteral("Documento"), QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"),
                     QStringLiteral("Pagamento"), QStringLiteral("Tipo"), QStringLiteral("Valor"),
                     QStringLiteral("Emp"), QStringLiteral("Fantasia")});
    DBGrDetalhes = grade(pnDetalhes, QStringLiteral("DBGrDetalhes"),
                         {QStringLiteral("Despesas"), QString::fromUtf8("Descrição"), QStringLiteral("Valor Total")});
    DBGrDetalhes->setColumnWidth(1, 285);
    ld->addWidget(DBGrid2, 3);
    ld->addWidget(DBGrDetalhes, 2);
    raiz->addWidget(pnDetalhes, 2);

    auto* baixo = new QHBoxLayout;
    auto* gSaldos = new QGroupBox(QStringLiteral("Saldos"), this);
    auto* ls = new QGridLayout(gSaldos);
    edtanterior = saldo(gSaldos, QStringLiteral("edtanterior"));
    edtfinal = saldo(gSaldos, QStringLiteral("edtfinal"));
    edtatual = saldo(gSaldos, QStringLiteral("edtatual"));
    lbAnterior = new QLabel(gSaldos);
    lbFinalData = new QLabel(gSaldos);
    lbAtual = new QLabel(gSaldos);
    ls->addWidget(new QLabel(QStringLiteral("Saldo Anterior"), gSaldos), 0, 0);
    ls->addWidget(lbAnterior, 0, 1);
    ls->addWidget(edtanterior, 0, 2);
    ls->addWidget(new QLabel(QStringLiteral("Saldo Final"), gSaldos), 0, 3);
    ls->addWidget(lbFinalData, 0, 4);
    ls->addWidget(edtfinal, 0, 5);
    ls->addWidget(new QLabel(QStringLiteral("Saldo Atual"), gSaldos), 0, 6);
    ls->addWidget(lbAtual, 0, 7);
    ls->addWidget(edtatual, 0, 8);
    pnCompensacao = new QGroupBox(gSaldos);
    pnCompensacao->setObjectName(QStringLiteral("pnCompensacao"));
    auto* lpc = new QGridLayout(pnCompensacao);
    edSaldoAntComp = saldo(pnCompensacao, QStringLiteral("edSaldoAntComp"));
    edCred = saldo(pnCompensacao, QStringLiteral("edCred"));
    edDeb = saldo(pnCompensacao, QStringLiteral("edDeb"));
    edSaldoAtualComp = saldo(pnCompensacao, QStringLiteral("edSaldoAtualComp"));
    lbDataSaldoAnt = new QLabel(pnCompensacao);
    lbDataSaldoAtual = new QLabel(pnCompensacao);
    lpc->addWidget(new QLabel(QStringLiteral("Saldo Anterior"), pnCompensacao), 0, 0);
    lpc->addWidget(lbDataSaldoAnt, 0, 1);
    lpc->addWidget(edSaldoAntComp, 0, 2);
    lpc->addWidget(new QLabel(QString::fromUtf8("Total Créditos"), pnCompensacao), 0, 3);
    lpc->addWidget(edCred, 0, 4);
    lpc->addWidget(new QLabel(QString::fromUtf8("Total Débitos"), pnCompensacao), 0, 5);
    lpc->addWidget(edDeb, 0, 6);
    lpc->addWidget(new QLabel(QStringLiteral("Saldo Atual"), pnCompensacao), 0, 7);
    lpc->addWidget(lbDataSaldoAtual, 0, 8);
    lpc->addWidget(edSaldoAtualComp, 0, 9);
    ls->addWidget(pnCompensacao, 1, 0, 1, 9);
    pnCompensacao->hide();
    baixo->addWidget(gSaldos, 1);
    auto* botoes = new QVBoxLayout;
    BtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    btntransf = new QPushButton(QString::fromUtf8("Transferência"), this);
    BtnSaldoGer = new QPushButton(QStringLiteral("&Saldo"), this);
    BtnExtrato = new QPushButton(QStringLiteral("&Extrato"), this);
    Office97Button1 = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {BtnLocalizar, btntransf, BtnSaldoGer, BtnExtrato, Office97Button1}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    baixo->addLayout(botoes);
    raiz->addLayout(baixo);

    connect(MaContaCorrente, &QLineEdit::editingFinished, this, &TfrmConsultaMovi::MaContaCorrenteExit);
    connect(SpConta, &QToolButton::clicked, this, &TfrmConsultaMovi::SpContaClick);
    connect(CoOrdem, &QComboBox::currentIndexChanged, this, &TfrmConsultaMovi::CoOrdemChange);
    connect(MaInicial, &QLineEdit::editingFinished, this, [this] { MaFinal->setText(MaInicial->text()); });
    connect(NuInicial, &QLineEdit::editingFinished, this, [this] { NuFinal->setText(NuInicial->text()); });
    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this] { edCodigo->clear(); });
    connect(edCodigo, &QLineEdit::editingFinished, this, &TfrmConsultaMovi::edCodigoExit);
    connect(BtnCodigo, &QToolButton::clicked, this, &TfrmConsultaMovi::BtnCodigoClick);
    connect(rgOrdemPagamento, &QRadioButton::toggled, this, &TfrmConsultaMovi::rgOrdemClick);
    connect(CheckBox_detalhes, &QCheckBox::toggled, this, [this](bool marcado) {
        Da_MovimentacaoDataChange();
        pnDetalhes->setVisible(marcado);
    });
    connect(CheckBox_Saldos, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado)
            AtualizaSaldos();
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { Da_MovimentacaoDataChange(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
    connect(DBGrid2, &QTableWidget::cellClicked, this, [this] { DBGrid2CellClick(); });
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid2DblClick(); });
    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmConsultaMovi::BtnLocalizarClick);
    connect(btntransf, &QPushButton::clicked, this, &TfrmConsultaMovi::btntransfClick);
    connect(BtnSaldoGer, &QPushButton::clicked, this, &TfrmConsultaMovi::BtnSaldoGerClick);
    connect(BtnExtrato, &QPushButton::clicked, this, &TfrmConsultaMovi::BtnExtratoClick);
    connect(Office97Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto* teclas = new FieldKeys(this);
    teclas->on(MaContaCorrente, [this](QKeyEvent& k) {
        // F2 searches; only digits and backspace go into the account code.
        return FieldKeys::f2(k, [this] { SpContaClick(); }) || FieldKeys::naoDigito(k);
    });
    teclas->on(edCodigo, [this](QKeyEvent& k) { return FieldKeys::f2(k, [this] { BtnCodigoClick(); }); });
    teclas->onEnter(MaDataI, [this] {
        if (vazia(MaDataI)) {
            const QDate hoje = QDate::currentDate();
            MaDataI->setText(QDate(hoje.year(), hoje.month(), 1).toString(kFormato));
        }
    });

    CoOrdemChange();
    MaDataI->setText(LerIni(QStringLiteral("FrmConsultaMovi"), QStringLiteral("Datai"),
                            QDate::currentDate().toString(kFormato), kIni));
    MaDataF->setText(QDate::currentDate().toString(kFormato));
    Da_MovimentacaoDataChange();
}

TfrmConsultaMovi::~TfrmConsultaMovi()
{
    GravarIni(QStringLiteral("FrmConsultaMovi"), QStringLiteral("Datai"), MaDataI->text(), kIni);
}

int TfrmConsultaMovi::linhaAtual() const
{
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < linhas_.size() ? r : (linhas_.isEmpty() ? -1 : 0);
}

void TfrmConsultaMovi::MaContaCorrenteExit()
{
    const QString codigo = MaContaCorrente->text().trimmed();
    if (codigo.isEmpty())
        return;
    if (!BankMovementEntry::contaPermitida(codigo)) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Este Usuário não tem direito de acessar esta Conta [") +
                                                     codigo + QStringLiteral("]!"));
        MaContaCorrente->clear();
        conta_.reset();
        painel_->procurar();
        MaContaCorrente->setFocus();
        return;
    }
    conta_ = painel_->procurar();
}

void TfrmConsultaMovi::SpContaClick()
{
    if (auto c = painel_->pesquisar())
        conta_ = c;
}

void TfrmConsultaMovi::CoOrdemChange()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lbTipo, cbTipo, lbCodigo, edCodigo, BtnCodigo})
        w->hide();
    const int s = CoOrdem->currentIndex();
    const bool texto = s == 1;
    const bool numero = s == 2 || s == 4;
    for (QWidget* w : std::initializer_list<QWidget*>{MaInicial, MaFinal})
        w->setVisible(texto);
    for (QWidget* w : std::initializer_list<QWidget*>{NuInicial, NuFinal})
        w->setVisible(numero);
    lbInicial->setVisible(texto || numero);
    lbFinal->setVisible(texto || numero);
    if (s == 3)
        for (QWidget* w : std::initializer_list<QWidget*>{lbTipo, cbTipo, lbCodigo, edCodigo, BtnCodigo})
            w->show();
}

void TfrmConsultaMovi::edCodigoExit()
{
    receita_ = 0;
    despesa_ = 0;
    const bool creditos = cbTipo->currentIndex() == 0;
    const QString codigo = BankMovementEntry::codigoNormalizado(edCodigo->text());
    edCodigo->setText(codigo);
    const int chave = conta_ ? MovementStatement::codigoSelecao(codigo, creditos, conta_->registro) : 0;
    (creditos ? receita_ : despesa_) = chave;
}

void TfrmConsultaMovi::BtnCodigoClick()
{
    QString codigo, registro;
    const QString empresa = conta_ ? conta_->empresa : configuracaoGlobal().codigo;
    const bool creditos = cbTipo->currentIndex() == 0;
    if (creditos)
        ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, empresa, registro);
    else
        ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresa, registro);
    if (const auto texto = MovementsByCode::codigoDoRegistro(
            creditos ? MovementsByCode::Grupo::Receita : MovementsByCode::Grupo::Despesa,
            registro.section(QLatin1Char(' '), 0, 0).toInt()))
        edCodigo->setText(*texto);
    edCodigo->setFocus();
}

void TfrmConsultaMovi::rgOrdemClick()
{
    chkPendentes->setEnabled(rgOrdemPagamento->isChecked());
}

MovementStatement::Filtro TfrmConsultaMovi::filtro() const
{
    MovementStatement::Filtro f;
    f.conta = conta_ ? conta_->registro : 0;
    f.inicio = dataDe(MaDataI);
    f.fim = dataDe(MaDataF);
    f.ordem = rgOrdemPagamento->isChecked() ? MovementStatement::Ordem::Pagamento
                                            : MovementStatement::Ordem::Compensacao;
    f.soPendentes = chkPendentes->isChecked();
    f.selecao = static_cast<MovementStatement::Selecao>(CoOrdem->currentIndex());
    f.textoInicial = MaInicial->text();
    f.textoFinal = MaFinal->text();
    f.numeroInicial = numero(NuInicial);
    f.numeroFinal = numero(NuFinal);
    f.receita = receita_;
    f.despesa = despesa_;
    return f;
}

void TfrmConsultaMovi::BtnLocalizarClick()
{
    const MovementStatement::Filtro f = filtro();
    try {
        MovementStatement::validar(f);
    } catch (const MovementRefusal& r) {
        MessageService::error(QStringLiteral("KV MARLO"), r.mensagem());
        using Campo = MovementRefusal::Campo;
        QWidget* foco = r.campo() == Campo::Conta        ? static_cast<QWidget*>(MaContaCorrente)
                        : r.campo() == Campo::Lancamento ? MaDataI
                        : r.campo() == Campo::Efetiva    ? MaDataF
                                                         : edCodigo;
        foco->setFocus();
        return;
    }
    const QDate hoje = QDate::currentDate();
    try {
        if (f.ordem == MovementStatement::Ordem::Compensacao) {
            pnCompensacao->hide();
            AtualizaSaldos();
        } else {
            pnCompensacao->show();
            const auto s = MovementStatement::saldosPagamento(f.conta, f.inicio, f.fim, hoje);
            edSaldoAntComp->setText(dinheiro(s.anterior));
            edCred->setText(dinheiro(s.creditos));
            edDeb->setText(dinheiro(s.debitos));
            edSaldoAtualComp->setText(dinheiro(s.atual));
            lbDataSaldoAnt->setText(f.inicio.addDays(-1).toString(kFormato));
            lbDataSaldoAtual->setText(hoje.toString(kFormato));
        }
        linhas_ = MovementStatement::linhas(f);
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KV MARLO"), e.message());
        return;
    }
    mostrarLinhas();
    lbAnterior->setText(f.inicio.addDays(-1).toString(kFormato));
    lbFinalData->setText(MaDataF->text());
    lbAtual->setText(hoje.toString(kFormato));
    Da_MovimentacaoDataChange();
}

void TfrmConsultaMovi::AtualizaSaldos()
{
    const MovementStatement::Filtro f = filtro();
    if (f.conta <= 0 || !f.inicio.isValid() || !f.fim.isValid())
        return;
    const auto s = MovementStatement::saldosCompensados(f.conta, f.inicio, f.fim, QDate::currentDate());
    edtanterior->setText(dinheiro(s.anterior));
    edtfinal->setText(dinheiro(s.final));
    edtatual->setText(dinheiro(s.atual));
}

void TfrmConsultaMovi::mostrarLinhas()
{
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i) {
        const MovementStatement::Linha& l = linhas_.at(i);
        celula(DBGrid1, i, 0, l.documento);
        celula(DBGrid1, i, 1, l.lancamento.toString(kFormato));
        celula(DBGrid1, i, 2, l.efetiva.isValid() ? l.efetiva.toString(kFormato) : QString());
        celula(DBGrid1, i, 3, l.historico);
        celula(DBGrid1, i, 4, dinheiro(l.valor), true);
        celula(DBGrid1, i, 5, l.credito, true);
        celula(DBGrid1, i, 6, l.debito, true);
        celula(DBGrid1, i, 7, l.registros);
        // Cleared lines on light blue.
        if (l.efetiva.isValid())
            for (int c = 0; c < DBGrid1->columnCount(); ++c)
                DBGrid1->item(i, c)->setBackground(kCompensada);
    }
    if (!linhas_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
}

void TfrmConsultaMovi::mostrarItens(int titulo, bool receber)
{
    DBGrDetalhes->setHorizontalHeaderItem(0, new QTableWidgetItem(receber ? QStringLiteral("Receitas")
                                                                          : QStringLiteral("Despesas")));
    DBGrDetalhes->clearContents();
    DBGrDetalhes->setRowCount(0);
    if (titulo <= 0)
        return;
    const auto itens = MovementStatement::itens(titulo, receber);
    DBGrDetalhes->setRowCount(int(itens.size()));
    for (int i = 0; i < itens.size(); ++i) {
        const QString c = itens.at(i).codigo;
        celula(DBGrDetalhes, i, 0, c.size() == 6 ? c.left(3) + QLatin1Char('.') + c.mid(3) : c);
        celula(DBGrDetalhes, i, 1, itens.at(i).descricao);
        celula(DBGrDetalhes, i, 2, ui::formatNumber(itens.at(i).total, QStringLiteral("###,###,###,##0.00")), true);
    }
}

void TfrmConsultaMovi::Da_MovimentacaoDataChange()
{
    titulos_.clear();
    DBGrid2->clearContents();
    DBGrid2->setRowCount(0);
    const int i = linhaAtual();
    if (i < 0 || linhas_.at(i).origem != QLatin1String("B") || !CheckBox_detalhes->isChecked()) {
        mostrarItens(-111, i >= 0 && linhas_.at(i).tipo == QLatin1String("D"));
        return;
    }
    const MovementStatement::Linha& l = linhas_.at(i);
    titulos_ = MovementStatement::titulos(l);
    DBGrid2->setRowCount(int(titulos_.size()));
    for (int r = 0; r < titulos_.size(); ++r) {
        const auto& t = titulos_.at(r);
        celula(DBGrid2, r, 0, t.duplicata);
        celula(DBGrid2, r, 1, t.emissao.toString(kFormato));
        celula(DBGrid2, r, 2, t.vencimento.toString(kFormato));
        celula(DBGrid2, r, 3, t.pagamento.toString(kFormato));
        celula(DBGrid2, r, 4, t.tipo);
        celula(DBGrid2, r, 5, dinheiro(t.valor), true);
        celula(DBGrid2, r, 6, t.empresa);
        celula(DBGrid2, r, 7, t.fantasia);
    }
    const bool receber = l.tipo == QLatin1String("D");
    mostrarItens(titulos_.isEmpty() ? -111 : titulos_.first().registro, receber);
}

void TfrmConsultaMovi::DBGrid2CellClick()
{
    const int i = linhaAtual();
    const int t = DBGrid2->currentRow();
    if (!CheckBox_detalhes->isChecked() || i < 0 || t < 0 || t >= titulos_.size())
        return;
    mostrarItens(titulos_.at(t).registro, linhas_.at(i).tipo == QLatin1String("D"));
}

void TfrmConsultaMovi::DBGrid2DblClick()
{
    const int i = linhaAtual();
    const int t = DBGrid2->currentRow() >= 0 ? DBGrid2->currentRow() : 0;
    if (i < 0 || t >= titulos_.size())
        return;
    const QString contaTexto = MaContaCorrente->text();
    const auto& titulo = titulos_.at(t);
    try {
        if (linhas_.at(i).tipo != QLatin1String("C")) {
            receivables::ReceivableTitleRequest pedido;
            pedido.registro = titulo.registro;
            pedido.empresa = titulo.empresa;
            ui::openForm<receivables::ReceivableTitleRequest, receivables::ReceivableTitleResult>(
                this, QStringLiteral("TfrmReceberTit"), pedido);
        } else {
            ui::openForm<PayableTitleShowRequest, PayableTitleShowResult>(
                this, QStringLiteral("TfrmPagarTit"), PayableTitleShowRequest{titulo.registro, titulo.empresa});
        }
    } catch (const ui::FormEntryMismatch&) {
        // The payable title form takes no such request yet: nothing opens.
    }
    MaContaCorrente->setText(contaTexto);
}

void TfrmConsultaMovi::recarregar(int registroLembrado)
{
    try {
        linhas_ = MovementStatement::linhas(filtro());
    } catch (const std::exception&) {
        return;
    }
    mostrarLinhas();
    for (int i = 0; i < linhas_.size(); ++i)
        if (linhas_.at(i).registro == registroLembrado)
            DBGrid1->setCurrentCell(i, 0);
    Da_MovimentacaoDataChange();
}

void TfrmConsultaMovi::DBGrid1DblClick()
{
    const int i = linhaAtual();
    if (i < 0)
        return;
    const MovementStatement::Linha l = linhas_.at(i);
    if (rgBaixaMovimento->isChecked()) {
        TfrmCadLactoBanco movimento(this);
        movimento.LocalizarRegistro(l.registro);
        movimento.exec();
        return;
    }
    if (l.efetiva.isValid() && MesFechadoFinanceiro(l.efetiva.month(), l.efetiva.year())) {
        MessageService::warning(QStringLiteral("KvMarlo"), mensagemMesFechado());
        return;
    }
    TFrmBaixaMovimentacao::Dados dados;
    dados.linha = {l.chaves(), l.registro, l.historico, l.efetiva, l.efetivado == QLatin1String("S")};
    dados.pagamento = l.lancamento;
    dados.valor = l.valor;
    dados.documento = l.documento;
    dados.dataOferecida = dataDe(MaDtaBaixa);
    TFrmBaixaMovimentacao baixa(dados, this);
    baixa.exec();
    recarregar(l.registro);
    if (CheckBox_Saldos->isChecked())
        AtualizaSaldos();
}

void TfrmConsultaMovi::btntransfClick()
{
    if (QWidget* f = ui::RegisterForms::create(QStringLiteral("TFrmTransferencia"))) {
        f->setParent(this, Qt::Dialog);
        if (auto* d = qobject_cast<QDialog*>(f))
            d->exec();
        delete f;
    }
}

void TfrmConsultaMovi::BtnSaldoGerClick()
{
    if (QWidget* f = ui::RegisterForms::create(QStringLiteral("TFrmConsultaSaldo"))) {
        f->setParent(this, Qt::Dialog);
        if (auto* d = qobject_cast<QDialog*>(f))
            d->exec();
        delete f;
    }
}

void TfrmConsultaMovi::BtnExtratoClick()
{
    TFrmTela_RelSaldo extrato(this);
    extrato.setConta(MaContaCorrente->text());
    extrato.MaContaCorrenteExit();
    extrato.setDataInicial(dataDe(MaDataI));
    extrato.setDataFinal(dataDe(MaDataF));
    const int s = CoOrdem->currentIndex();
    if (s == 1) {
        extrato.setOrdem(1);
        extrato.MaInicial->setText(MaInicial->text());
        extrato.MaFinal->setText(MaFinal->text());
    } else if (s == 2) {
        extrato.setOrdem(2);
        extrato.NuInicial->setText(NuInicial->text());
        extrato.NuFinal->setText(NuFinal->text());
    }
    extrato.setTipoData(rgOrdemPagamento->isChecked() ? 0 : 1);
    extrato.exec();
}

}  // namespace kv::finance::bank
