#include "finance/recurring/forms/TFrmIndicesEconomicosItens.h"

#include "common/AmountText.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "finance/recurring/RecurringRuleError.h"
#include "finance/recurring/forms/DateEdits.h"
#include "platform/MessageService.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::recurring {

TFrmIndicesEconomicosItens::TFrmIndicesEconomicosItens(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmIndicesEconomicosItens"));
    setWindowTitle(QString::fromUtf8("Atualização de Indice"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    raiz->addLayout(barra);
    const auto botao = [this, barra](const char* nome, const QString& texto) {
        auto* b = ui::namedWidget<QToolButton>(this, nome);
        b->setText(texto);
        barra->addWidget(b);
        return b;
    };
    TBtnIncluir = botao("TBtnIncluir", QStringLiteral("&Incluir"));
    TBtnEditar = botao("TBtnEditar", QStringLiteral("&Editar"));
    TBtnExcluir = botao("TBtnExcluir", QStringLiteral("E&xcluir"));
    TBtnPrimeiro = botao("TBtnPrimeiro", QStringLiteral("&Primeiro"));
    TBtnAnterior = botao("TBtnAnterior", QStringLiteral("&Anterior"));
    TBtnProximo = botao("TBtnProximo", QString::fromUtf8("&Próximo"));
    TBtnUltimo = botao("TBtnUltimo", QString::fromUtf8("Ú&ltimo"));
    barra->addStretch();

    auto* paginas = new QTabWidget(this);
    raiz->addWidget(paginas, 1);
    auto* pagina = new QWidget(paginas);
    paginas->addTab(pagina, QString::fromUtf8("Atualização dos Itens"));
    auto* g = new QGridLayout(pagina);
    DBGrid1 = ui::namedWidget<QTableWidget>(pagina, "DBGrid1");
    DBGrid1->setColumnCount(2);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Valor")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBEdData = editData(pagina, "DBEdData");
    DBEdValor = ui::namedWidget<QLineEdit>(pagina, "DBEdValor");
    DBEdValor->setMaximumWidth(140);
    g->addWidget(DBGrid1, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Data"), pagina), 1, 0);
    g->addWidget(DBEdData, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor"), pagina), 1, 2);
    g->addWidget(DBEdValor, 1, 3);

    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnGravar = ui::namedButton(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = ui::namedButton(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);

    connect(TBtnIncluir, &QToolButton::clicked, this, &TFrmIndicesEconomicosItens::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TFrmIndicesEconomicosItens::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TFrmIndicesEconomicosItens::TBtnExcluirClick);
    const auto ir = [this](int linha) {
        if (!editando_ && !valores_.isEmpty())
            DBGrid1->selectRow(qBound(0, linha, int(valores_.size()) - 1));
    };
    connect(TBtnPrimeiro, &QToolButton::clicked, this, [ir] { ir(0); });
    connect(TBtnAnterior, &QToolButton::clicked, this, [this, ir] { ir(DBGrid1->currentRow() - 1); });
    connect(TBtnProximo, &QToolButton::clicked, this, [this, ir] { ir(DBGrid1->currentRow() + 1); });
    connect(TBtnUltimo, &QToolButton::clicked, this, [this, ir] { ir(int(valores_.size()) - 1); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { mostrarLinha(); });
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmIndicesEconomicosItens::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmIndicesEconomicosItens::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] {
        if (BtnSair->isEnabled())
            close();
    });
    DBEdData->installEventFilter(this);
    atualizarEstado();
}

void TFrmIndicesEconomicosItens::applyRequest(const EconomicIndexValuesRequest& pedido)
{
    IndiceRegistro = pedido.IndiceRegistro;
    IndiceTipo = pedido.IndiceTipo;
    DataPosicao = pedido.DataPosicao;
    if (!pedido.descricao.isEmpty())
        setWindowTitle(QString::fromUtf8("Atualização de Indice(") + pedido.descricao + QLatin1Char(')'));
    recarregar(DataPosicao);
}

EconomicIndexValuesResult TFrmIndicesEconomicosItens::handBack() const
{
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= valores_.size())
        return {};
    return {valores_[linha].data, valores_[linha].valor};
}

QString TFrmIndicesEconomicosItens::legenda() const
{
    return ui::TKvRegistryForm::nomeModulo();
}

void TFrmIndicesEconomicosItens::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (valores_.isEmpty() && IndiceRegistro > 0)
        recarregar(DataPosicao);
}

void TFrmIndicesEconomicosItens::recarregar(const QDate& posicionar)
{
    try {
        valores_ = EconomicIndices::valores(IndiceRegistro);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        valores_.clear();
    }
    DBGrid1->setRowCount(int(valores_.size()));
    int alvo = valores_.isEmpty() ? -1 : 0;
    for (int r = 0; r < valores_.size(); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(valores_[r].data.toString(formatoData())));
        auto* v = new QTableWidgetItem(amountText(valores_[r].valor, 4));
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(r, 1, v);
        if (valores_[r].data == posicionar)
            alvo = r;
    }
    if (alvo >= 0)
        DBGrid1->selectRow(alvo);
    mostrarLinha();
}

void TFrmIndicesEconomicosItens::mostrarLinha()
{
    if (editando_)
        return;
    const int linha = DBGrid1->currentRow();
    const bool tem = linha >= 0 && linha < valores_.size();
    DBEdData->setText(tem ? valores_[linha].data.toString(formatoData()) : QString());
    DBEdValor->setText(tem ? amountText(valores_[linha].valor, 4) : QString());
    atualizarEstado();
}

void TFrmIndicesEconomicosItens::atualizarEstado()
{
    const bool tem = DBGrid1->currentRow() >= 0 && DBGrid1->currentRow() < valores_.size();
    TBtnIncluir->setEnabled(!editando_ && IndiceRegistro > 0);
    TBtnEditar->setEnabled(!editando_ && tem);
    TBtnExcluir->setEnabled(!editando_ && tem);
    BtnSair->setEnabled(!editando_);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdData, DBEdValor, BtnGravar, BtnCancelar})
        w->setEnabled(editando_);
    for (QWidget* w : std::initializer_list<QWidget*>{TBtnPrimeiro, TBtnAnterior, TBtnProximo, TBtnUltimo, DBGrid1})
        w->setEnabled(!editando_);
}

void TFrmIndicesEconomicosItens::TBtnIncluirClick()
{
    if (editando_ || IndiceRegistro <= 0)
        return;
    editando_ = inserindo_ = true;
    codigoEditado_ = 0;
    DBEdData->clear();
    DBEdValor->clear();
    atualizarEstado();
    DBEdData->setFocus();
}

void TFrmIndicesEconomicosItens::TBtnEditarClick()
{
    const int linha = DBGrid1->currentRow();
    if (editando_ || linha < 0 || linha >= valores_.size())
        return;
    editando_ = true;
    inserindo_ = false;
    codigoEditado_ = valores_[linha].codigo;
    atualizarEstado();
    DBEdValor->setFocus();
}

bool TFrmIndicesEconomicosItens::DBEdDataExit()
{
    if (!editando_ || (QApplication::focusWidget() == BtnCancelar))
        return true;
    const QDate d = QDate::fromString(DBEdData->text().trimmed(), formatoData());
    const QString recusa = EconomicIndices::recusaData(IndiceTipo, d);
    if (recusa.isEmpty())
        return true;
    MessageService::warning(legenda(), recusa);
    DBEdData->setFocus();
    return false;
}

void TFrmIndicesEconomicosItens::BtnGravarClick()
{
    if (!editando_)
        return;
    const QDate data = QDate::fromString(DBEdData->text().trimmed(), formatoData());
    Decimal valor;
    try {
        valor = TextoParaValor(DBEdValor->text().trimmed());
    } catch (...) {
        MessageService::error(legenda(), QString::fromUtf8("Valor inválido."));
        DBEdValor->setFocus();
        return;
    }
    // The month is filled in the value's own transaction: asked before the
    // save, so a failure leaves neither the value nor any filled day.
    bool preencher = false;
    const std::optional<int> codigo = inserindo_ ? std::nullopt : std::optional<int>(codigoEditado_);
    if (inserindo_ && IndiceTipo == EconomicIndices::kMoeda && data.isValid() &&
        EconomicIndices::recusaData(IndiceTipo, data).isEmpty()) {
        // A day the index has is refused before the question.
        if (EconomicIndices::valorNoDia(IndiceRegistro, data)) {
            MessageService::error(legenda(), QString::fromUtf8("Data já cadastrada."));
            DBEdData->setFocus();
            return;
        }
        preencher = MessageService::question(legenda(), QString::fromUtf8("Deseja cadastrar este indice para o mês?"),
                                             {MessageButton::Yes, MessageButton::No},
                                             MessageButton::Yes) == MessageButton::Yes;
    }
    try {
        EconomicIndices::gravarValor(IndiceRegistro, IndiceTipo, codigo, data, valor, preencher);
    } catch (const RecurringRuleError& e) {
        MessageService::error(legenda(), e.message());
        DBEdData->setFocus();
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível gravar este registro no momento.\n") + e.message());
        return;
    }
    editando_ = inserindo_ = false;
    recarregar(data);
}

void TFrmIndicesEconomicosItens::BtnCancelarClick()
{
    editando_ = inserindo_ = false;
    mostrarLinha();
}

void TFrmIndicesEconomicosItens::TBtnExcluirClick()
{
    const int linha = DBGrid1->currentRow();
    if (editando_ || linha < 0 || linha >= valores_.size())
        return;
    if (MessageService::question(legenda(), QString::fromUtf8("Confirma exclusão?")) != MessageButton::Yes)
        return;
    try {
        EconomicIndices::excluirValor(IndiceRegistro, valores_[linha].codigo);
    } catch (const db::DatabaseError&) {
        MessageService::error(legenda(), QString::fromUtf8("Não foi possível excluir este registro no momento."));
        return;
    }
    recarregar(linha + 1 < valores_.size() ? valores_[linha + 1].data : QDate());
}

bool TFrmIndicesEconomicosItens::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdData && event->type() == QEvent::FocusOut)
        DBEdDataExit();
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::recurring
