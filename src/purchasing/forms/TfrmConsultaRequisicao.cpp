#include "purchasing/forms/TfrmConsultaRequisicao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/TfrmItensAprovados.h"
#include "purchasing/forms/TfrmLegendaRequisicao.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

QTableWidget* gradeConsulta(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void preencherLinha(QTableWidget* g, int linha, const QStringList& textos, const QColor& fundo = {})
{
    for (int k = 0; k < textos.size(); ++k) {
        auto* item = new QTableWidgetItem(textos[k]);
        if (fundo.isValid())
            item->setBackground(fundo);
        g->setItem(linha, k, item);
    }
}

// The portfolio's information boxes carry the module's caption.
void informar(const QString& texto)
{
    MessageService::information(configuracaoEmpresa().caption, texto);
}

QString qtdeCarteira(double q)
{
    return QString::number(q, 'f', 2).replace(u'.', u',');
}

QString dataCarteira(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

TfrmConsultaRequisicao::TfrmConsultaRequisicao(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmConsultaRequisicao"));
    setWindowTitle(QString::fromUtf8("Carteira de Requisições"));
    auto* layout = new QVBoxLayout(this);
    auto* filtro = new QGridLayout;
    EdEmpresa = campoCompras(this, "EdEmpresa", 60);
    EdSolicitante = campoCompras(this, "EdSolicitante", 60);
    EdMotivo = campoCompras(this, "EdMotivo", 60);
    EdRequisicao = campoCompras(this, "EdRequisicao", 80);
    EdSolicitadaInicio = campoCompras(this, "EdSolicitadaInicio", 90);
    EdSolicitadaFim = campoCompras(this, "EdSolicitadaFim", 90);
    EdEntregaInicio = campoCompras(this, "EdEntregaInicio", 90);
    EdEntregaFim = campoCompras(this, "EdEntregaFim", 90);
    CbSituacao = new QComboBox(this);
    CbSituacao->setObjectName(QStringLiteral("CbSituacao"));
    for (int s = 0; s <= 9; ++s)
        CbSituacao->addItem(SituacaoDoFiltro(s));
    CbPrioridade = new QComboBox(this);
    CbPrioridade->setObjectName(QStringLiteral("CbPrioridade"));
    CbPrioridade->addItems(
        {TextoPrioridade(0), TextoPrioridade(1), TextoPrioridade(2), QStringLiteral("Todas")});
    CbPrioridade->setCurrentIndex(3);
    const std::pair<const char*, QWidget*> campos[] = {{"Filial", EdEmpresa},
                                                       {"Solicitante", EdSolicitante},
                                                       {"Motivo", EdMotivo},
                                                       {"Requisição", EdRequisicao},
                                                       {"Situação", CbSituacao},
                                                       {"Prioridade", CbPrioridade},
                                                       {"Solicitação Início", EdSolicitadaInicio},
                                                       {"Fim", EdSolicitadaFim},
                                                       {"Reposição Início", EdEntregaInicio},
                                                       {"Fim", EdEntregaFim}};
    int n = 0;
    for (const auto& [rotulo, campo] : campos) {
        filtro->addWidget(new QLabel(QString::fromUtf8(rotulo), this), n / 4, (n % 4) * 2);
        filtro->addWidget(campo, n / 4, (n % 4) * 2 + 1);
        ++n;
    }
    BtnLocalizar = botaoCompras(this, "BtnLocalizar", QStringLiteral("&Localizar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    filtro->addWidget(BtnLocalizar, 2, 6);
    filtro->addWidget(BtnSair, 2, 7);
    layout->addLayout(filtro);

    LbTotal = new QLabel(QString::fromUtf8(" Total de Requisição: 0"), this);
    LbTotal->setObjectName(QStringLiteral("LbTotal"));
    layout->addWidget(LbTotal);
    GridRequisicao = gradeConsulta(this, "GridRequisicao",
                                   {QStringLiteral("Filial"), QString::fromUtf8("Nº Requisição"),
                                    QStringLiteral("Data Solicitada"), QStringLiteral("Data Entrega"),
                                    QStringLiteral("Prioridade"), QString::fromUtf8("Situação"),
                                    QStringLiteral("Motivo"), QStringLiteral("Solicitante")});
    layout->addWidget(GridRequisicao, 2);
    auto* acoes = new QHBoxLayout;
    BtnComprar = botaoCompras(this, "BtnComprar", QStringLiteral("&Comprar"));
    BtnRejeitar = botaoCompras(this, "BtnRejeitar", QStringLiteral("&Rejeitar "));
    BtnAtender = botaoCompras(this, "BtnAtender", QStringLiteral("Atender"));
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("Imprimir"));
    for (QPushButton* b : {BtnComprar, BtnRejeitar, BtnAtender, BtnImprimir})
        acoes->addWidget(b);
    acoes->addStretch(1);
    layout->addLayout(acoes);
    GridItens = gradeConsulta(this, "GridItens",
                              {QStringLiteral("Item"), QString::fromUtf8("Descrição"), QStringLiteral("Und"),
                               QStringLiteral("Centro de Custo"), QStringLiteral("Estoque"),
                               QStringLiteral("Requisitada"), QStringLiteral("Comprando"),
                               QStringLiteral("Resolvido"), QStringLiteral("Atendida"),
                               QStringLiteral("A Comprar"), QStringLiteral("A Atender")});
    layout->addWidget(GridItens, 2);
    BtnEstornar = botaoCompras(this, "BtnEstornar", QStringLiteral("Cancelar Itens Aprovados"));
    layout->addWidget(BtnEstornar, 0, Qt::AlignLeft);
    GridHistorico = gradeConsulta(this, "GridHistorico",
                                  {QStringLiteral("Item"), QStringLiteral("Qtde"), QStringLiteral("Status"),
                                   QStringLiteral("Autorizado por"), QStringLiteral("Data"),
                                   QString::fromUtf8("Cotação")});
    layout->addWidget(GridHistorico, 1);
    LbLegenda = new QLabel(QStringLiteral("<a href=\"#\">Legenda</a>"), this);
    LbLegenda->setObjectName(QStringLiteral("LbLegenda"));
    layout->addWidget(LbLegenda, 0, Qt::AlignRight);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmConsultaRequisicao::LocalizarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnComprar, &QPushButton::clicked, this, &TfrmConsultaRequisicao::ComprarClick);
    connect(BtnRejeitar, &QPushButton::clicked, this, &TfrmConsultaRequisicao::RejeitarClick);
    connect(BtnAtender, &QPushButton::clicked, this, &TfrmConsultaRequisicao::AtenderClick);
    connect(BtnEstornar, &QPushButton::clicked, this, &TfrmConsultaRequisicao::EstornarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, [] {
        Aviso(QString::fromUtf8("A impressão da requisição ainda não está disponível nesta versão."));
    });
    connect(LbLegenda, &QLabel::linkActivated, this, &TfrmConsultaRequisicao::LegendaClick);
    connect(GridRequisicao, &QTableWidget::currentCellChanged, this, [this] { mostrarItens(); });
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this] { mostrarHistorico(); });
    connect(GridHistorico, &QTableWidget::currentCellChanged, this, [this] { atualizarEstorno(); });
    setDireitos(direitosDoFormulario(QStringLiteral("frmConsultaRequisicao")));
    BtnImprimir->setEnabled(false);
    resize(1000, 720);
}

void TfrmConsultaRequisicao::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    BtnComprar->setEnabled(direitos.Incluir);
    BtnRejeitar->setEnabled(direitos.Editar);
    BtnAtender->setEnabled(direitos.Excluir);
    atualizarEstorno();
}

bool TfrmConsultaRequisicao::lerFiltro(FiltroRequisicoes& f)
{
    try {
        f.empresa = EdEmpresa->text().trimmed();
        f.solicitante = lerInteiroCampo(EdSolicitante->text(), QStringLiteral("Solicitante"));
        f.motivo = lerInteiroCampo(EdMotivo->text(), QStringLiteral("Motivo"));
        f.numero = lerInteiroCampo(EdRequisicao->text(), QString::fromUtf8("Requisição"));
        f.situacao = CbSituacao->currentIndex();
        f.prioridade = CbPrioridade->currentIndex();
        f.solicitadaInicio =
            lerDataCampo(EdSolicitadaInicio->text(), QString::fromUtf8("Data de Solicitação")).date();
        f.solicitadaFim =
            lerDataCampo(EdSolicitadaFim->text(), QString::fromUtf8("Data de Solicitação")).date();
        f.entregaInicio =
            lerDataCampo(EdEntregaInicio->text(), QString::fromUtf8("Data de Reposição")).date();
        f.entregaFim = lerDataCampo(EdEntregaFim->text(), QString::fromUtf8("Data de Reposição")).date();
        return true;
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
}

void TfrmConsultaRequisicao::LocalizarClick()
{
    FiltroRequisicoes f;
    if (!lerFiltro(f))
        return;
    requisicoes_ = PesquisarRequisicoes(f);
    QList<int> chaves;
    for (const RequisicaoListada& r : requisicoes_)
        chaves << r.RQ_REGISTRO;
    itens_ = ItensDasRequisicoes(chaves);
    GridRequisicao->setRowCount(int(requisicoes_.size()));
    for (int i = 0; i < int(requisicoes_.size()); ++i) {
        const RequisicaoListada& r = requisicoes_[i];
        preencherLinha(GridRequisicao, i,
                       {r.EM_RAZAO, NumeroSeisDigitos(r.RQ_NUMERO), dataCarteira(r.RQ_DTSOLITICAO),
                        dataCarteira(r.RQ_DTENTREGA), TextoPrioridade(r.RQ_PRIORIDADE),
                        SituacaoRequisicao(r.RQ_SITUACAO), r.MR_DESCRICAO, r.US_NOME});
    }
    LbTotal->setText(QString::fromUtf8(" Total de Requisição: ") + QString::number(requisicoes_.size()));
    BtnImprimir->setEnabled(!requisicoes_.isEmpty());
    if (!requisicoes_.isEmpty())
        GridRequisicao->setCurrentCell(0, 0);
    mostrarItens();
}

const RequisicaoListada* TfrmConsultaRequisicao::requisicaoAtual() const
{
    const int linha = GridRequisicao->currentRow();
    return linha >= 0 && linha < requisicoes_.size() ? &requisicoes_[linha] : nullptr;
}

const ItemListado* TfrmConsultaRequisicao::itemAtual() const
{
    const int linha = GridItens->currentRow();
    return linha >= 0 && linha < int(itensDaAtual_.size()) ? itensDaAtual_[size_t(linha)] : nullptr;
}

void TfrmConsultaRequisicao::mostrarItens()
{
    itensDaAtual_.clear();
    if (const RequisicaoListada* r = requisicaoAtual())
        for (const ItemListado& i : itens_)
            if (i.RQ_REGISTRO == r->RQ_REGISTRO)
                itensDaAtual_.push_back(&i);
    GridItens->setRowCount(int(itensDaAtual_.size()));
    for (int k = 0; k < int(itensDaAtual_.size()); ++k) {
        const ItemListado& i = *itensDaAtual_[size_t(k)];
        preencherLinha(GridItens, k,
                       {QString::number(i.IT_ITEM), i.PR_DESCRICAO, i.PR_UNDVENDA, i.DE_DESCRICAO,
                        qtdeCarteira(i.QTDEESTOQUE), qtdeCarteira(i.IT_QTDREQUISITADA),
                        qtdeCarteira(i.IT_QTDAPROVADA), qtdeCarteira(i.IT_QTDBAIXADA),
                        qtdeCarteira(i.IT_QTDATENDIMENTO), qtdeCarteira(i.QTDEAPROVAR),
                        qtdeCarteira(i.QTDEATENDER)},
                       CorDaLinha(CorDoItem(i.QTDEESTOQUE, i.QTDEATENDER), false));
    }
    if (!itensDaAtual_.empty())
        GridItens->setCurrentCell(0, 0);
    mostrarHistorico();
}

void TfrmConsultaRequisicao::mostrarHistorico()
{
    const ItemListado* i = itemAtual();
    historico_ = i ? HistoricoDoItem(i->RQ_REGISTRO, i->IT_ITEM) : QList<AprovacaoListada>();
    GridHistorico->setRowCount(int(historico_.size()));
    for (int k = 0; k < historico_.size(); ++k) {
        const AprovacaoListada& a = historico_[k];
        preencherLinha(GridHistorico, k,
                       {QString::number(a.IT_ITEM), qtdeCarteira(a.IA_QUANTIDADE),
                        StatusDaAprovacao(a.IA_STATUS), a.US_NOME, dataCarteira(a.IA_DATAAPROVACAO),
                        a.CO_NUMERO ? NumeroSeisDigitos(a.CO_NUMERO) : QString()});
    }
    if (!historico_.isEmpty())
        GridHistorico->setCurrentCell(0, 0);
    atualizarEstorno();
}

void TfrmConsultaRequisicao::atualizarEstorno()
{
    const int linha = GridHistorico ? GridHistorico->currentRow() : -1;
    const int status = linha >= 0 && linha < historico_.size() ? historico_[linha].IA_STATUS : -1;
    const struct {
        int status;
        const char* texto;
        bool permitido;
    } estornos[] = {{1, "Estornar Rejeição", true},
                    {2, "Estornar Compra", direitos_.Localizar},
                    {4, "Estornar Atendimento", direitos_.VisualizaLog}};
    bool visivel = false;
    for (const auto& e : estornos)
        if (e.status == status && e.permitido) {
            BtnEstornar->setText(QString::fromUtf8(e.texto));
            visivel = true;
        }
    BtnEstornar->setVisible(visivel);
}

void TfrmConsultaRequisicao::recarregar()
{
    const int rq = requisicaoAtual() ? requisicaoAtual()->RQ_REGISTRO : 0;
    const int linhaItem = std::max(GridItens->currentRow(), 0);
    LocalizarClick();
    for (int i = 0; i < requisicoes_.size(); ++i)
        if (requisicoes_[i].RQ_REGISTRO == rq)
            GridRequisicao->setCurrentCell(i, 0);
    if (linhaItem < GridItens->rowCount())
        GridItens->setCurrentCell(linhaItem, 0);
}

void TfrmConsultaRequisicao::decidir(ModoDecisao modo)
{
    const RequisicaoListada* r = requisicaoAtual();
    std::vector<LinhaDecisao> linhas;
    for (const ItemListado* i : itensDaAtual_) {
        LinhaDecisao l;
        l.IT_ITEM = i->IT_ITEM;
        l.PR_REGISTRO = i->PR_REGISTRO;
        l.Produto = i->PR_DESCRICAO;
        l.Und = i->PR_UNDVENDA;
        l.QtdeRequisitada = i->IT_QTDREQUISITADA;
        l.IT_QTDAPROVADA = i->IT_QTDAPROVADA;
        l.IT_QTDBAIXADA = i->IT_QTDBAIXADA;
        l.IT_QTDATENDIMENTO = i->IT_QTDATENDIMENTO;
        if (modo != ModoDecisao::Atender) {
            l.QtdeAprovar = i->QTDEAPROVAR;
        } else if (i->QTDEATENDER > 0) {
            l.QtdeAprovar = i->QTDEATENDER;
        } else if (i->IT_QTDAPROVADA == 0 && i->IT_QTDBAIXADA == 0 &&
                   (i->IT_QTDATENDIMENTO == 0 || i->IT_QTDATENDIMENTO < i->IT_QTDREQUISITADA)) {
            l.QtdeAprovar = i->IT_QTDREQUISITADA - i->IT_QTDATENDIMENTO;
        }
        if (l.QtdeAprovar > 0)
            linhas.push_back(l);
    }
    TfrmItensAprovados dialogo(r->RQ_REGISTRO, modo, std::move(linhas), this);
    ModalRunner::exec(dialogo);
    recarregar();
}

void TfrmConsultaRequisicao::ComprarClick()
{
    const RequisicaoListada* r = requisicaoAtual();
    if (!r) {
        informar(QString::fromUtf8("Nenhuma requisição selecionada"));
        return;
    }
    const ItemListado* i = itemAtual();
    if (i && i->QTDEAPROVAR == 0) {
        informar(QString::fromUtf8("Requisição 100% comprada"));
        return;
    }
    if (r->RQ_SITUACAO == 2)
        return;
    decidir(ModoDecisao::Comprar);
}

void TfrmConsultaRequisicao::RejeitarClick()
{
    if (!requisicaoAtual()) {
        informar(QString::fromUtf8("Nenhuma requisição selecionada"));
        return;
    }
    double aberto = 0;
    for (const ItemListado* i : itensDaAtual_)
        aberto += i->QTDEAPROVAR;
    if (aberto <= 0) {
        informar(QString::fromUtf8("Não há quantidade a comprar para ser rejeitada."));
        return;
    }
    decidir(ModoDecisao::Rejeitar);
}

void TfrmConsultaRequisicao::AtenderClick()
{
    if (!requisicaoAtual()) {
        informar(QString::fromUtf8("Nenhuma requisição selecionada"));
        return;
    }
    if (const ItemListado* i = itemAtual(); i && i->QTDEATENDER <= 0) {
        const bool livre =
            i->IT_QTDAPROVADA == 0 && i->IT_QTDBAIXADA == 0 && i->IT_QTDATENDIMENTO < i->IT_QTDREQUISITADA;
        if (!livre) {
            informar(QString::fromUtf8("O ítem da requisição já foi atendido"));
            return;
        }
    }
    decidir(ModoDecisao::Atender);
}

void TfrmConsultaRequisicao::EstornarClick()
{
    const int linha = GridHistorico->currentRow();
    if (!BtnEstornar->isVisibleTo(this) || linha < 0 || linha >= historico_.size())
        return;
    try {
        EstornarAprovacao(historico_[linha].IA_REGISTRO, users::configModulos().Usuario);
    } catch (const RequisicaoRecusada& e) {
        Aviso(e.texto());
        return;
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        return;
    }
    recarregar();
}

void TfrmConsultaRequisicao::LegendaClick()
{
    TfrmLegendaRequisicao legenda(this);
    ModalRunner::exec(legenda);
}

}  // namespace kv::purchasing
