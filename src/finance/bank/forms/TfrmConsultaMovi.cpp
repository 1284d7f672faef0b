#include "finance/bank/forms/TfrmConsultaMovi.h"
#include "platform/gui/GridTitleWidths.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/IniRoutines.h"
#include "common/MonthClosingChecks.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/Field.h"
#include "finance/bank/BankGrids.h"
#include "finance/bank/BankMovementEntry.h"
#include "finance/bank/BankServices.h"
#include "finance/bank/MovementsByCode.h"
#include "finance/bank/StatementGridRows.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "finance/bank/forms/TFrmBaixaMovimentacao.h"
#include "finance/bank/forms/TFrmTela_RelSaldo.h"
#include "finance/bank/forms/TfrmCadLactoBanco.h"
#include "finance/receivables/ReceivablesServices.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/FormEntryTypes.h"
#include "ui/NumberMask.h"
#include "ui/forms/GridExport.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/LoggedUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

using comum::campoData;
using comum::dataDe;
using comum::kFormatoData;
using comum::kIni;

const QColor kCompensada(194, 243, 254);

bool vazia(const QLineEdit* e)
{
    return QString(e->text()).remove(QLatin1Char('/')).trimmed().isEmpty();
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

Decimal decimalDe(const QVariant& v)
{
    return Decimal::fromString(db::Field::toText(v));
}

// What the three grids show: dates as dd/mm/yyyy, amounts with their masks.
QString formatar(const QString& campo, const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate().toString(kFormatoData);
    const QString nome = campo.toUpper();
    if (nome == QLatin1String("IT_VLRTOTAL"))
        return ui::formatNumber(decimalDe(v), QStringLiteral("###,###,###,##0.00"));
    if (nome == QLatin1String("MB_VALOR") || nome == QLatin1String("TI_VLRTITULO"))
        return dinheiro(decimalDe(v));
    return db::Field::toText(v);
}

// The lines: cleared ones on light blue, the formatted credit and debit to the right.
class LinhasModel : public db::DataSetModel {
public:
    using db::DataSetModel::DataSetModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole) {
            const db::DataSet* d = dataSet();
            const int efetiva = d ? d->fieldIndex(QStringLiteral("MB_DATAEFETIVA")) : -1;
            if (efetiva >= 0 && index.isValid() && index.row() < d->recordCount() &&
                !d->value(index.row(), efetiva).isNull())
                return kCompensada;
            return {};
        }
        if (role == Qt::TextAlignmentRole) {
            const QString nome = fieldNameAt(index.column()).toUpper();
            if (nome == QLatin1String("CREDITO") || nome == QLatin1String("DEBITO"))
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return db::DataSetModel::data(index, role);
    }
};

ui::TKvDBGrid* gradeExtrato(QWidget* pai, const QString& nome, int codGrid, db::DataSetModel* modelo,
                            const QList<std::pair<const char*, const char*>>& colunas)
{
    auto* g = new ui::TKvDBGrid(pai);
    g->setObjectName(nome);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setCodGrid(codGrid);
    QStringList campos;
    for (const auto& c : colunas)
        campos << QString::fromLatin1(c.first);
    modelo->setColumns(campos);
    for (const auto& c : colunas)
        modelo->setTitle(QString::fromLatin1(c.first), QString::fromUtf8(c.second));
    modelo->setFormatter(formatar);
    g->setDataSetModel(modelo);
    return g;
}

QAction* exportacao(QMenu* menu, const char* nome)
{
    QAction* a = menu->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
    a->setObjectName(QString::fromLatin1(nome));
    return a;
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
    MaDtaBaixa->setText(QDate::currentDate().toString(kFormatoData));
    lb->addWidget(MaDtaBaixa);
    coluna->addWidget(gBaixa);
    topo->addLayout(coluna);
    raiz->addLayout(topo);

    Da_Movimentacao = new db::DataSet(this);
    Da_Movimentacao->setObjectName(QStringLiteral("Da_Movimentacao"));
    Da_Titulos = new db::DataSet(this);
    Da_Titulos->setObjectName(QStringLiteral("Da_Titulos"));
    QuDetalhes = new db::DataSet(this);
    QuDetalhes->setObjectName(QStringLiteral("QuDetalhes"));

    DBGrid1 = gradeExtrato(this, QStringLiteral("DBGrid1"), grids::kLinhasExtrato.number,
                           new LinhasModel(Da_Movimentacao, this),
                           {{"MB_DOCUMENTO", "Identificador"},
                            {"MB_DATALACTO", "Pagamento"},
                            {"MB_DATAEFETIVA", "Compensação"},
                            {"MB_HISTORICO", "Historico"},
                            {"MB_VALOR", "Valor"},
                            {"CREDITO", "Crédito"},
                            {"DEBITO", "Débito"},
                            {"REGISTROS", "Registros"}});
    // Wide enough for a date and its title in this font.
    DBGrid1->setColumnWidth(2, 90);
    DBGrid1->setColumnWidth(3, 260);
    DBGrid1->setColumnWidth(7, 76);
    raiz->addWidget(DBGrid1, 3);

    pnDetalhes = new QGroupBox(this);
    auto* ld = new QHBoxLayout(pnDetalhes);
    DBGrid2 = gradeExtrato(pnDetalhes, QStringLiteral("DBGrid2"), grids::kTitulosExtrato.number,
                           new db::DataSetModel(Da_Titulos, this),
                           {{"TI_DUPLICATA", "Documento"},
                            {"TI_DTAEMISSAO", "Emissão"},
                            {"TI_DTAVENCIMENTO", "Vencimento"},
                            {"TI_DTABAIXA", "Pagamento"},
                            {"TP_CODIGO", "Tipo"},
                            {"TI_VLRTITULO", "Valor"},
                            {"CECODEMP", "Emp"},
                            {"FANTASIA", "Fantasia"}});
    DBGrDetalhes = gradeExtrato(
        pnDetalhes, QStringLiteral("DBGrDetalhes"), grids::kItensExtrato.number,
        new db::DataSetModel(QuDetalhes, this),
        {{"IT_RECEITA", "Despesas"}, {"IT_DESCRICAO", "Descrição"}, {"IT_VLRTOTAL", "Valor Total"}});
    fitColumnWidth(*DBGrDetalhes, 0, 60);
    DBGrDetalhes->setColumnWidth(1, 285);
    DBGrDetalhes->setColumnWidth(2, 88);
    ld->addWidget(DBGrid2, 3);
    ld->addWidget(DBGrDetalhes, 2);
    raiz->addWidget(pnDetalhes, 2);

    // Each grid shows the user's own layout; the pop-ups hold the column
    // operations and the spreadsheet export (the items grid hides no column
    // by a click: it is configured or restored).
    const int usuario = users::loggedUser().id();
    for (ui::TKvDBGrid* g : {DBGrid1, DBGrid2, DBGrDetalhes})
        g->setCodUsu(usuario);
    using Exportacao = bool (TfrmConsultaMovi::*)(const QString&);
    const auto menu = [this](ui::TKvDBGrid* g, const char* nome, bool operacoes, const char* acao,
                             Exportacao exportar) {
        auto* m = new QMenu(g);
        m->setObjectName(QString::fromLatin1(nome));
        g->setPopupMenu(m);
        if (operacoes) {
            g->setAddMenu(true);
        } else {
            connect(m->addAction(QStringLiteral("Configurar")), &QAction::triggered, g,
                    &ui::TKvDBGrid::ConfigurarColunas);
            connect(m->addAction(QStringLiteral("Restaurar")), &QAction::triggered, g,
                    &ui::TKvDBGrid::RestaurarColunas);
        }
        connect(exportacao(m, acao), &QAction::triggered, this,
                [this, exportar] { pedirExportacao(exportar); });
    };
    menu(DBGrid1, "PopupMenu1", true, "ExportarparaMicrosoftExcel1", &TfrmConsultaMovi::ExportarLinhas);
    menu(DBGrid2, "PopupMenu2", true, "ExportarparaMicrosoftExcel2", &TfrmConsultaMovi::ExportarTitulos);
    menu(DBGrDetalhes, "PopupMenu3", false, "ExportarparaMicrosoftExcel3", &TfrmConsultaMovi::ExportarItens);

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
    connect(Da_Movimentacao, &db::DataSet::scrolled, this, [this] {
        if (!preenchendo_)
            Da_MovimentacaoDataChange();
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    connect(DBGrid2, &QAbstractItemView::clicked, this, [this] { DBGrid2CellClick(); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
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
            MaDataI->setText(QDate(hoje.year(), hoje.month(), 1).toString(kFormatoData));
        }
    });

    CoOrdemChange();
    MaDataI->setText(LerIni(QStringLiteral("FrmConsultaMovi"), QStringLiteral("Datai"),
                            QDate::currentDate().toString(kFormatoData), kIni));
    MaDataF->setText(QDate::currentDate().toString(kFormatoData));
    Da_MovimentacaoDataChange();
}

TfrmConsultaMovi::~TfrmConsultaMovi()
{
    GravarIni(QStringLiteral("FrmConsultaMovi"), QStringLiteral("Datai"), MaDataI->text(), kIni);
}

int TfrmConsultaMovi::linhaAtual() const
{
    const int r = Da_Movimentacao->isOpen() ? Da_Movimentacao->recNo() - 1 : -1;
    return r >= 0 && r < linhas_.size() ? r : (linhas_.isEmpty() ? -1 : 0);
}

int TfrmConsultaMovi::tituloAtual() const
{
    const int t = Da_Titulos->isOpen() ? Da_Titulos->recNo() - 1 : -1;
    return t >= 0 && t < titulos_.size() ? t : -1;
}

bool TfrmConsultaMovi::ExportarLinhas(const QString& arquivo)
{
    return kv::ExportarExcel(*DBGrid1, arquivo, true);
}

bool TfrmConsultaMovi::ExportarTitulos(const QString& arquivo)
{
    return kv::ExportarExcel(*DBGrid2, arquivo, true);
}

bool TfrmConsultaMovi::ExportarItens(const QString& arquivo)
{
    return kv::ExportarExcel(*DBGrDetalhes, arquivo, true);
}

void TfrmConsultaMovi::pedirExportacao(bool (TfrmConsultaMovi::*exportar)(const QString&))
{
    QFileDialog dialogo(this, QStringLiteral("Exportar para Microsoft Excel"), QString(),
                        QStringLiteral("Planilha do Microsoft Excel (*.xls)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    if (ModalRunner::exec(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    (this->*exportar)(dialogo.selectedFiles().first());
}

void TfrmConsultaMovi::MaContaCorrenteExit()
{
    const QString codigo = MaContaCorrente->text().trimmed();
    if (codigo.isEmpty())
        return;
    if (!BankMovementEntry::contaPermitida(codigo)) {
        MessageService::error(PegarNomeModulo(),
                              QString::fromUtf8("Este Usuário não tem direito de acessar esta Conta [") +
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
            lbDataSaldoAnt->setText(f.inicio.addDays(-1).toString(kFormatoData));
            lbDataSaldoAtual->setText(hoje.toString(kFormatoData));
        }
        linhas_ = MovementStatement::linhas(f);
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KV MARLO"), e.message());
        return;
    }
    mostrarLinhas();
    lbAnterior->setText(f.inicio.addDays(-1).toString(kFormatoData));
    lbFinalData->setText(MaDataF->text());
    lbAtual->setText(hoje.toString(kFormatoData));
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
    preenchendo_ = true;
    try {
        StatementGridRows::preencherLinhas(*Da_Movimentacao, linhas_);
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KV MARLO"), e.message());
    }
    preenchendo_ = false;
}

void TfrmConsultaMovi::mostrarItens(int titulo, bool receber)
{
    DBGrDetalhes->dataSetModel()->setTitle(QStringLiteral("IT_RECEITA"),
                                           receber ? QStringLiteral("Receitas") : QStringLiteral("Despesas"));
    try {
        StatementGridRows::preencherItens(*QuDetalhes, titulo > 0 ? MovementStatement::itens(titulo, receber)
                                                                  : QList<MovementStatement::Item>{});
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KV MARLO"), e.message());
    }
}

void TfrmConsultaMovi::Da_MovimentacaoDataChange()
{
    titulos_.clear();
    const int i = linhaAtual();
    if (i >= 0 && linhas_.at(i).origem == QLatin1String("B") && CheckBox_detalhes->isChecked()) {
        try {
            titulos_ = MovementStatement::titulos(linhas_.at(i));
        } catch (const db::DatabaseError& e) {
            MessageService::error(QStringLiteral("KV MARLO"), e.message());
        }
    }
    try {
        StatementGridRows::preencherTitulos(*Da_Titulos, titulos_);
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KV MARLO"), e.message());
    }
    const bool receber = i >= 0 && linhas_.at(i).tipo == QLatin1String("D");
    mostrarItens(titulos_.isEmpty() ? -111 : titulos_.first().registro, receber);
}

void TfrmConsultaMovi::DBGrid2CellClick()
{
    const int i = linhaAtual();
    const int t = tituloAtual();
    if (!CheckBox_detalhes->isChecked() || i < 0 || t < 0)
        return;
    mostrarItens(titulos_.at(t).registro, linhas_.at(i).tipo == QLatin1String("D"));
}

void TfrmConsultaMovi::DBGrid2DblClick()
{
    const int i = linhaAtual();
    const int t = tituloAtual() >= 0 ? tituloAtual() : 0;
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
                this, QStringLiteral("TfrmPagarTit"),
                PayableTitleShowRequest{titulo.registro, titulo.empresa});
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
    preenchendo_ = true;
    for (int i = 0; i < linhas_.size(); ++i)
        if (linhas_.at(i).registro == registroLembrado)
            Da_Movimentacao->setRecNo(i + 1);
    preenchendo_ = false;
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
        ModalRunner::exec(movimento);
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
    ModalRunner::exec(baixa);
    recarregar(l.registro);
    if (CheckBox_Saldos->isChecked())
        AtualizaSaldos();
}

void TfrmConsultaMovi::btntransfClick()
{
    ui::openModal(this, QStringLiteral("TFrmTransferencia"));
}

void TfrmConsultaMovi::BtnSaldoGerClick()
{
    ui::openModal(this, QStringLiteral("TFrmConsultaSaldo"));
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
    ModalRunner::exec(extrato);
}

}  // namespace kv::finance::bank
