#include "finance/bankfiles/forms/TFrmCancelaRemessaTitPagar.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/bankfiles/RelCancelaRemTitPagar.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/forms/FormTexts.h"
#include "finance/bankfiles/forms/MostrarRemessaErro.h"
#include "ui/NumberMask.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bankfiles {

namespace {

const QColor kVerde(0, 160, 0);
const QColor kVermelho(220, 0, 0);


// The grid's columns: title and what each shows.
struct ColunaCancelamento {
    const char* titulo;
    std::function<QString(const TituloCancelamento&)> texto;
};

const QList<ColunaCancelamento>& colunasDoCancelamento()
{
    static const QList<ColunaCancelamento> c{
        {"Cores", [](const TituloCancelamento&) { return QString(); }},
        {"Código", [](const TituloCancelamento& t) { return t.titulo.FO_REDUZIDO; }},
        {"Fantasia", [](const TituloCancelamento& t) { return t.titulo.FO_FANTASIA; }},
        {"Documento", [](const TituloCancelamento& t) { return t.titulo.TI_DUPLICATA; }},
        {"Emissão", [](const TituloCancelamento& t) { return dataDaGrade(t.titulo.TI_DTAEMISSAO); }},
        {"Vencimento", [](const TituloCancelamento& t) { return dataDaGrade(t.titulo.TI_DTAVENCIMENTO); }},
        {"Pagamento", [](const TituloCancelamento&) { return QString(); }},
        {"Valor Final",
         [](const TituloCancelamento& t) { return ui::formatNumber(t.titulo.TI_VLRTITULO, QStringLiteral("###,###,##0.00")); }},
        {"Tipo", [](const TituloCancelamento& t) { return t.titulo.TP_CODIGO; }},
        {"Cheque", [](const TituloCancelamento& t) { return t.titulo.TI_CHEQUE; }},
        {"Conta", [](const TituloCancelamento& t) { return t.titulo.CT_REGISTRO ? QString::number(t.titulo.CT_REGISTRO) : QString(); }},
        {"Agência", [](const TituloCancelamento& t) { return t.titulo.CT_AGENCIA; }},
        {"Conta", [](const TituloCancelamento& t) { return t.titulo.CT_CONTA; }},
        {"TI_REGISTRO", [](const TituloCancelamento& t) { return QString::number(t.titulo.TI_REGISTRO); }},
        {"BC_CODIGO", [](const TituloCancelamento& t) { return t.titulo.BC_CODIGO; }},
        {"Conta", [](const TituloCancelamento&) { return QString(); }},
        {"Observacao", [](const TituloCancelamento&) { return QString(); }},
        {"Cód. Barra", [](const TituloCancelamento& t) { return t.Cod_barra; }},
        {"Banco", [](const TituloCancelamento& t) { return t.cod_banco; }},
        {"NumeroAtribBAnco", [](const TituloCancelamento& t) { return t.NumeroAtribBAnco; }},
    };
    return c;
}

QWidget* quadrado(const QColor& cor, QWidget* pai)
{
    auto* q = new QLabel(pai);
    q->setFixedSize(14, 14);
    q->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(cor.name()));
    return q;
}

}  // namespace

TFrmCancelaRemessaTitPagar::TFrmCancelaRemessaTitPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCancelaRemessaTitPagar"));
    setWindowTitle(QStringLiteral("Gerar Arquivo de Cancelamento"));
    resize(1000, 520);

    edtArquivo = new QLineEdit(this);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    btnArquivo = new QToolButton(this);
    btnArquivo->setObjectName(QStringLiteral("edtArquivoAltBtn"));
    btnArquivo->setText(QStringLiteral("..."));
    SpEdVias = new QSpinBox(this);
    SpEdVias->setObjectName(QStringLiteral("SpEdVias"));
    SpEdVias->setRange(1, 99);
    SpEdVias->setValue(1);
    CBPreview = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    CBPreview->setObjectName(QStringLiteral("CBPreview"));
    CBPreview->setChecked(true);
    btnGerar = new QPushButton(QStringLiteral("&Gerar"), this);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnGerar->setEnabled(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));

    auto* topo = new QHBoxLayout;
    auto* arquivo = new QVBoxLayout;
    arquivo->addWidget(new QLabel(QStringLiteral("Arquivo de Retorno"), this));
    auto* caixa = new QHBoxLayout;
    caixa->setSpacing(0);
    caixa->addWidget(edtArquivo);
    caixa->addWidget(btnArquivo);
    arquivo->addLayout(caixa);
    topo->addLayout(arquivo, 1);
    auto* legenda = new QVBoxLayout;
    auto* verde = new QHBoxLayout;
    verde->addWidget(quadrado(kVerde, this));
    verde->addWidget(new QLabel(QStringLiteral("Títulos não cancelados"), this));
    auto* vermelho = new QHBoxLayout;
    vermelho->addWidget(quadrado(kVermelho, this));
    vermelho->addWidget(new QLabel(QStringLiteral("Títulos cancelados"), this));
    legenda->addLayout(verde);
    legenda->addLayout(vermelho);
    topo->addSpacing(20);
    topo->addLayout(legenda);
    topo->addSpacing(20);
    topo->addWidget(new QLabel(QStringLiteral("No. de Vias .: "), this));
    topo->addWidget(SpEdVias);
    topo->addWidget(CBPreview);

    auto* faixa = new QLabel(QStringLiteral("Títulos para Cancelamento"), this);
    faixa->setObjectName(QStringLiteral("lblTitulos"));
    faixa->setAlignment(Qt::AlignCenter);
    faixa->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold; padding: 3px;"));

    DBGrid1 = new QTableWidget(0, int(colunasDoCancelamento().size()), this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setVisible(false);
    for (int c = 0; c < colunasDoCancelamento().size(); ++c)
        DBGrid1->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromUtf8(colunasDoCancelamento()[c].titulo)));
    DBGrid1->setColumnWidth(0, 44);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnGerar);
    botoes->addWidget(BtnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(faixa);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botoes);

    connect(btnArquivo, &QToolButton::clicked, this, [this] { edtArquivoAltBtnClick(); });
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int linha, int) { DBGrid1CellClick(linha); });
    connect(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);

    escolherArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir Arquivo de Retorno"), QString(),
                                            QStringLiteral("Texto (*.txt)"));
    };
    escolherArquivoSalvar = [this](const QString& sugerido) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar Arquivo de Remessa"), sugerido + ".txt",
                                            QStringLiteral("Texto (*.txt);;Todos (*.*)"));
    };
    pedirNumero = [this](const QString& padrao) -> std::optional<QString> {
        bool ok = false;
        const QString t = QInputDialog::getText(this, QStringLiteral("Número do arquivo a ser enviado:"), QString(),
                                                QLineEdit::Normal, padrao, &ok);
        return ok ? std::optional<QString>(t) : std::nullopt;
    };
    relogio = [] { return QDateTime::currentDateTime(); };
    saidaRelatorio = [](const ui::ReportDocument& d, int vias, bool previa) {
        if (previa) {
            ui::TFrmQckrptPreview::MostrarRelatorio(d);
            return;
        }
        ui::TFrmQckrptPreview impressao(d);
        for (int i = 0; i < vias; ++i)
            impressao.imprimir();
    };
}

void TFrmCancelaRemessaTitPagar::applyRequest(const Request& request)
{
    ContaRegistro = request.ContaRegistro;
    CodigoBanco = request.CodigoBanco;
    AbrirConta();
}

void TFrmCancelaRemessaTitPagar::AbrirConta()
{
    conta_ = CarregarContaPorRegistro(ContaRegistro);
}

void TFrmCancelaRemessaTitPagar::edtArquivoAltBtnClick()
{
    const QString caminho = escolherArquivo();
    if (caminho.trimmed().isEmpty())
        return;
    edtArquivo->setText(caminho);
    CarregarTitulosRetorno(caminho);
}

void TFrmCancelaRemessaTitPagar::CarregarTitulosRetorno(const QString& caminho)
{
    titulos_.clear();
    arquivoRetorno_ = caminho;
    try {
        titulos_ = CarregarTitulosCancelamento(caminho);
    } catch (const RemessaErro& e) {
        MostrarRemessaErro(e);
    }
    preencherGrade();
}

void TFrmCancelaRemessaTitPagar::preencherGrade()
{
    DBGrid1->setRowCount(int(titulos_.size()));
    for (int r = 0; r < titulos_.size(); ++r) {
        for (int c = 0; c < colunasDoCancelamento().size(); ++c) {
            auto* item = new QTableWidgetItem(colunasDoCancelamento()[c].texto(titulos_[r]));
            if (c == 7)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, item);
        }
        pintarMarca(r);
    }
    DBGrid1->resizeColumnsToContents();
    DBGrid1->setColumnWidth(0, 44);
    btnGerar->setEnabled(!titulos_.isEmpty());
}

void TFrmCancelaRemessaTitPagar::pintarMarca(int linha)
{
    if (QTableWidgetItem* item = DBGrid1->item(linha, 0))
        item->setBackground(titulos_[linha].Cancelar == QLatin1String("S") ? kVermelho : kVerde);
}

QColor TFrmCancelaRemessaTitPagar::corDaMarca(int linha) const
{
    const QTableWidgetItem* item = DBGrid1->item(linha, 0);
    return item ? item->background().color() : QColor();
}

void TFrmCancelaRemessaTitPagar::DBGrid1CellClick(int linha)
{
    if (linha < 0 || linha >= titulos_.size())
        return;
    QString& marca = titulos_[linha].Cancelar;
    marca = marca == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    pintarMarca(linha);
}

void TFrmCancelaRemessaTitPagar::btnGerarClick()
{
    EmpresaRemessa empresa = EmpresaPorCodigo(configuracaoEmpresa().CECODEMP);
    empresa.EM_RAZAO = configuracaoEmpresa().EM_RAZAO;
    empresa.EM_CNPJ = configuracaoEmpresa().EM_CNPJ;
    ContaPagadora conta = conta_.value_or(ContaPagadora());
    conta.BC_CODIGO = CodigoBanco;
    CancelamentoRemessa run(titulos_, conta, empresa);
    try {
        run.preparar();
        if (CodigoBanco != 1 && CodigoBanco != 33)
            return;  // only banks 033 and 001 take an exclusion file
        QString numero = QString::number(run.numeroLido());
        if (run.pedeNumero())
            numero = pedirNumero(numero).value_or(numero).trimmed();
        const QDateTime agora = relogio();
        run.gerar(numero, agora);
        const QString caminho = escolherArquivoSalvar(NomeCancelamento(agora));
        if (caminho.isEmpty())
            return;  // nothing saved: the number stays and nothing is printed
        const int sequencial = run.numeroLido();
        run.gravar(caminho);
        resultado_.arquivo = caminho;
        resultado_.numeroArquivo = run.numeroUsado();
        RelCancelaRemTitPagar rel;
        rel.usuario = users::loggedUser().dados().Nome;
        rel.arquivo = arquivoRetorno_;
        rel.sequencial = sequencial;
        rel.data = agora.date();
        saidaRelatorio(rel.Documento(titulos_), SpEdVias->value(), CBPreview->isChecked());
    } catch (const RemessaErro& e) {
        MostrarRemessaErro(e);
    }
}

}  // namespace kv::finance::bankfiles
