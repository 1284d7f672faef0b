#include "sales/forms/TFrmAprovacaoPedido.h"
#include "db/BrazilianNumber.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "sales/OrderNotice.h"
#include "sales/OrderValues.h"
#include "sales/forms/TfmGeraFinacReceber.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TableColumnMenu.h"
#include "users/TConfigModulos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

std::function<int(TfmGeraFinacReceber&)>& instalmentDriver()
{
    static std::function<int(TfmGeraFinacReceber&)> d;
    return d;
}

QString quantidadeAprovacao(double q)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(q, 'f', 3);
}

std::optional<double> quantidadeDigitada(const QString& t)
{
    bool ok = false;
    const double q = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t.trimmed(), &ok);
    if (ok)
        return q;
    return std::nullopt;
}

std::optional<Decimal> percentualDigitado(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    const auto valor = db::BrazilianNumber::decimal(t);
    return valor ? std::optional<Decimal>(valor->rounded(3)) : std::nullopt;
}

QTableWidget* gradeDeItens(const QString& titulo, QWidget* parent)
{
    auto* g = new QTableWidget(0, 4, parent);
    g->setObjectName(titulo);
    g->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Código"),
                                  QStringLiteral("Descrição"), QStringLiteral("Quantidade")});
    g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    g->verticalHeader()->hide();
    return g;
}

}  // namespace

void TFrmAprovacaoPedido::setInstalmentDriver(std::function<int(TfmGeraFinacReceber&)> driver)
{
    instalmentDriver() = std::move(driver);
}

TFrmAprovacaoPedido::TFrmAprovacaoPedido(const OrderStepInput& entrada, QWidget* parent)
    : QDialog(parent), entrada_(entrada)
{
    setObjectName(QStringLiteral("FrmAprovacaoPedido"));
    setWindowTitle(QStringLiteral("Aprovação"));
    pedido_ = OrderApproval::lerPedido(integerOf(entrada.linha, QStringLiteral("PV_REGISTRO")));
    montar();
    if (!pedido_)
        return;
    modoAprovacao_ =
        OrderApproval::modoAprovacao(pedido_->aprovado, pedido_->nivel, entrada_.nivel.nivel.nivel);
    aprovar_->setEnabled(modoAprovacao_);
    aprovador_->setEnabled(modoAprovacao_);
    retirar_->setEnabled(!modoAprovacao_);
    if (const std::optional<SalesManager> g = OrderApproval::responsavelProposto(*pedido_)) {
        aprovador_->setText(QString::number(g->codigo));
        nomeAprovador_->setText(g->nome);
        aprovadorRegistro_ = g->registro;
    }
    // The company's mail servers are the ones the notice goes through.
    OrderNotices::usarServidoresDaEmpresa(pedido_->empresa);
    mostrarItens();
    Mask_GerenteExit();
}

void TFrmAprovacaoPedido::montar()
{
    const OrderRow& l = entrada_.linha;
    auto* raiz = new QVBoxLayout(this);
    auto* cabecalho = new QFormLayout;
    auto soLeitura = [this](const QString& t) {
        auto* e = new QLineEdit(t, this);
        e->setReadOnly(true);
        return e;
    };
    cabecalho->addRow(QStringLiteral("Número do Pedido"), soLeitura(textOf(l, QStringLiteral("PV_NUMERO"))));
    cabecalho->addRow(QStringLiteral("Cliente"),
                      soLeitura(textOf(l, QStringLiteral("CL_FANTASIA")).trimmed()));
    cabecalho->addRow(QStringLiteral("Vendedor"),
                      soLeitura(textOf(l, QStringLiteral("VE_DESCRICAO")).trimmed()));
    cabecalho->addRow(QStringLiteral("Data Aprovação"),
                      soLeitura(entrada_.data.toString(QStringLiteral("dd/MM/yyyy"))));
    auto* linhaAprovador = new QHBoxLayout;
    aprovador_ = new QLineEdit(this);
    aprovador_->setMaxLength(4);
    aprovador_->setMaximumWidth(60);
    nomeAprovador_ = new QLabel(this);
    linhaAprovador->addWidget(aprovador_);
    linhaAprovador->addWidget(nomeAprovador_, 1);
    cabecalho->addRow(QStringLiteral("Aprovado Por"), linhaAprovador);
    raiz->addLayout(cabecalho);
    auto* gp = new QGroupBox(QStringLiteral("PRODUTOS"), this);
    (new QVBoxLayout(gp))->addWidget(produtos_ = gradeDeItens(QStringLiteral("dbgProduto"), gp));
    auto* gs = new QGroupBox(QStringLiteral("SERVIÇOS"), this);
    (new QVBoxLayout(gs))->addWidget(servicos_ = gradeDeItens(QStringLiteral("dbgServico"), gs));
    raiz->addWidget(gp, 2);
    raiz->addWidget(gs, 1);
    auto* rodape = new QFormLayout;
    desconto1_ = new QLineEdit(this);
    desconto2_ = new QLineEdit(this);
    valor_ = new QLabel(this);
    rodape->addRow(QStringLiteral("Desconto 1 (%)"), desconto1_);
    rodape->addRow(QStringLiteral("Desconto 2 (%)"), desconto2_);
    rodape->addRow(QStringLiteral("Valor do Pedido"), valor_);
    raiz->addLayout(rodape);
    auto* botoes = new QHBoxLayout;
    aprovar_ = new QPushButton(QStringLiteral("&Aprovar"), this);
    retirar_ = new QPushButton(QStringLiteral("Cancelar Aprovação"), this);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    botoes->addWidget(aprovar_);
    botoes->addWidget(retirar_);
    botoes->addWidget(sair);
    raiz->addLayout(botoes);
    resize(640, 520);
    aprovador_->setObjectName(QStringLiteral("Mask_Gerente"));
    connect(aprovador_, &QLineEdit::editingFinished, this, [this] { Mask_GerenteExit(); });
    ui::adicionarPesquisa(aprovador_, QStringLiteral("SpGerenteVendas"), [this] { SpGerenteVendasClick(); });
    connect(produtos_, &QTableWidget::cellChanged, this, [this](int, int c) {
        if (c == 3)
            RecalcularPedido();
    });
    // The product grid's column menu.
    (new ui::TableColumnMenu(this))->addGrid(produtos_);
    connect(aprovar_, &QPushButton::clicked, this, &TFrmAprovacaoPedido::BtnGravarClick);
    connect(retirar_, &QPushButton::clicked, this, &TFrmAprovacaoPedido::TBtnExcluirClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmAprovacaoPedido::mostrarItens()
{
    auto preencher = [](QTableWidget* g, const QList<OrderRow>& itens, bool editavel) {
        const QSignalBlocker bloqueio(g);
        g->setRowCount(int(itens.size()));
        for (int i = 0; i < itens.size(); ++i) {
            const OrderRow& it = itens[i];
            const QStringList c{textOf(it, QStringLiteral("IT_NUMERO")),
                                textOf(it, QStringLiteral("IT_PRODUTO")),
                                textOf(it, QStringLiteral("IT_DESCRICAO")),
                                quantidadeAprovacao(measureOf(it, QStringLiteral("IT_QUANTIDADE")))};
            for (int k = 0; k < c.size(); ++k) {
                auto* item = new QTableWidgetItem(c[k]);
                if (k != 3 || !editavel)
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                g->setItem(i, k, item);
            }
        }
    };
    preencher(produtos_, pedido_->produtos, true);
    preencher(servicos_, pedido_->servicos, false);
    const OrderRow& h = pedido_->header;
    desconto1_->setText(formatarValor(decimalOf(h, QStringLiteral("PV_PERCDESC1")), 3));
    desconto2_->setText(formatarValor(decimalOf(h, QStringLiteral("PV_PERCDESC2")), 3));
    valor_->setText(formatarValor(decimalOf(h, QStringLiteral("PV_VLRTOTALNF")), 2));
}

QList<OrderRow> TFrmAprovacaoPedido::produtosEditados() const
{
    QList<OrderRow> itens = pedido_->produtos;
    for (int i = 0; i < itens.size() && i < produtos_->rowCount(); ++i)
        if (const std::optional<double> q = quantidadeDigitada(produtos_->item(i, 3)->text()))
            itens[i].insert(QStringLiteral("IT_QUANTIDADE"), *q);
    return itens;
}

void TFrmAprovacaoPedido::RecalcularPedido()
{
    if (!pedido_)
        return;
    OrderRow h = pedido_->header;
    QList<OrderRow> itens = produtosEditados();
    OrderApproval::recalcularPedido(h, itens);
    valor_->setText(formatarValor(decimalOf(h, QStringLiteral("PV_VLRTOTALNF")), 2));
}

bool TFrmAprovacaoPedido::Mask_GerenteExit()
{
    const QString codigo = aprovador_->text().trimmed();
    if (codigo.isEmpty() || !pedido_)
        return true;
    if (const std::optional<SalesManager> g = OrderApproval::validarAprovador(pedido_->empresa, codigo)) {
        nomeAprovador_->setText(g->nome);
        aprovadorRegistro_ = g->registro;
        return true;
    }
    nomeAprovador_->clear();
    aprovadorRegistro_ = 0;
    MessageService::error(QStringLiteral("KVMARLO"), QStringLiteral("Informe um vendedor válido!."));
    if (aprovador_->isEnabled())
        aprovador_->setFocus();
    return false;
}

void TFrmAprovacaoPedido::SpGerenteVendasClick()
{
    if (!pedido_ || !aprovador_->isEnabled())
        return;
    // The approvers of the order's company; the sellers' registry adds one.
    QString codigo, registro;
    ui::PesquisaGerenteVendasEmpresa(QStringLiteral("TfrmCadVendedores"), codigo, pedido_->empresa, registro);
    if (codigo.trimmed().isEmpty())
        return;
    aprovador_->setText(codigo.trimmed());
    Mask_GerenteExit();
}

void TFrmAprovacaoPedido::BtnGravarClick()
{
    if (!pedido_ || !modoAprovacao_)
        return;
    if (nomeAprovador_->text().trimmed().isEmpty()) {
        MessageService::warning(QStringLiteral("KvMarlo"),
                                QStringLiteral("Favor informar quem está aprovando o pedido."));
        return;
    }
    RecalcularPedido();
    OrderApproval::Aprovacao a;
    a.pvRegistro = pedido_->registro;
    a.nivelEscolhido = entrada_.nivel.nivel.nivel;
    a.registroNivel = entrada_.nivel.nivel.registro;
    a.aprovador = aprovadorRegistro_;
    a.data = entrada_.data;
    a.usuario = users::configModulos().Usuario;
    a.produtos = produtosEditados();
    a.desconto1 = percentualDigitado(desconto1_->text());
    a.desconto2 = percentualDigitado(desconto2_->text());
    if (entrada_.nivel.nivel.liberaFinanceiro) {
        try {
            if (std::optional<OrderInstalmentInput> in =
                    OrderApproval::parcelasDaAprovacao(*pedido_, configuracaoEmpresa().CECODEMP)) {
                TfmGeraFinacReceber dialogo(this);
                dialogo.PrepararParcelas(*in);
                const int r = instalmentDriver() ? instalmentDriver()(dialogo) : ModalRunner::exec(dialogo);
                if (r == QDialog::Accepted) {
                    a.entrada = *in;
                    a.parcelas = dialogo.parcelas();
                }
            }
        } catch (const std::exception& e) {
            MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
            return;
        }
    }
    try {
        OrderApproval::aprovar(a);
    } catch (const std::exception&) {
        MessageService::error(configuracaoEmpresa().caption,
                              QStringLiteral("Não foi possível atualizar este registro no momento."));
        return;
    }
    // The notice goes only for an approval that was committed.
    OrderNotices::apresentar(
        OrderNotices::aprovacao(entrada_.nivel.nivel, pedido_->numero,
                                NoticeParties{pedido_->cliente, pedido_->gerencia, pedido_->vendedor}));
    accept();
}

bool confirmarRetirada(const std::function<std::optional<QString>()>& retirar)
{
    if (MessageService::question(QStringLiteral("KV MARLO"), QStringLiteral("Deseja realmente Cancelar ?")) !=
        MessageButton::Yes)
        return false;
    try {
        if (const std::optional<QString> recusa = retirar()) {
            MessageService::error(QStringLiteral("KVMARLO"), *recusa);
            return false;
        }
    } catch (const std::exception&) {
        MessageService::error(configuracaoEmpresa().caption,
                              QStringLiteral("Não foi possível atualizar este registro no momento."));
        return false;
    }
    return true;
}

void TFrmAprovacaoPedido::TBtnExcluirClick()
{
    if (!pedido_ || modoAprovacao_)
        return;
    if (confirmarRetirada([this] {
            return OrderApproval::retirarAprovacao(pedido_->registro, entrada_.nivel.nivel.registro,
                                                   users::configModulos().Usuario);
        }))
        accept();
}

}  // namespace kv::sales
