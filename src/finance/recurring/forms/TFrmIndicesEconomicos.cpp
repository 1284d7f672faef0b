#include "finance/recurring/forms/TFrmIndicesEconomicos.h"

#include "db/DatabaseError.h"
#include "finance/recurring/FixedRevenueLookups.h"
#include "finance/recurring/RecurringRuleError.h"
#include "platform/MessageService.h"
#include "ui/forms/MessageCaption.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::recurring {

users::Rights TFrmIndicesEconomicos::todosOsDireitos()
{
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = r.Visible = r.Enable = true;
    return r;
}

TFrmIndicesEconomicos::TFrmIndicesEconomicos(QWidget* parent, const users::Rights& direitos)
    : QWidget(parent), direitos_(direitos)
{
    setObjectName(QStringLiteral("FrmIndicesEconomicos"));
    setWindowTitle(QString::fromUtf8("Índices Econômicos"));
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
    TBtnLocalizar = botao("TBtnLocalizar", QStringLiteral("&Localizar"));
    TBtnPrimeiro = botao("TBtnPrimeiro", QStringLiteral("&Primeiro"));
    TBtnAnterior = botao("TBtnAnterior", QStringLiteral("&Anterior"));
    TBtnProximo = botao("TBtnProximo", QString::fromUtf8("&Próximo"));
    TBtnUltimo = botao("TBtnUltimo", QString::fromUtf8("Ú&ltimo"));
    barra->addStretch();

    auto* paginas = new QTabWidget(this);
    raiz->addWidget(paginas, 1);
    auto* pagina = new QWidget(paginas);
    paginas->addTab(pagina, QString::fromUtf8("Indice Econômico"));
    auto* g = new QGridLayout(pagina);
    DBEdCodigo = ui::namedWidget<QLineEdit>(pagina, "DBEdCodigo");
    DBEdCodigo->setMaxLength(2);
    DBEdCodigo->setMaximumWidth(60);
    DBEdCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), DBEdCodigo));
    DBEdDescricao = ui::namedWidget<QLineEdit>(pagina, "DBEdDescricao");
    DBEdDescricao->setMaxLength(25);
    ui::setUpperCase(DBEdDescricao);
    auto* tipo = new QGroupBox(QStringLiteral(" Tipo "), pagina);
    auto* tl = new QHBoxLayout(tipo);
    RbMoeda = ui::namedWidget<QRadioButton>(tipo, "RbMoeda");
    RbMoeda->setText(QStringLiteral("&Moeda"));
    RbFator = ui::namedWidget<QRadioButton>(tipo, "RbFator");
    RbFator->setText(QStringLiteral("F&ator"));
    tl->addWidget(RbMoeda);
    tl->addWidget(RbFator);
    g->addWidget(new QLabel(QString::fromUtf8("Código:"), pagina), 0, 0);
    g->addWidget(DBEdCodigo, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Descrição:"), pagina), 1, 0);
    g->addWidget(DBEdDescricao, 1, 1, 1, 2);
    g->addWidget(tipo, 2, 1, 1, 2);
    g->setRowStretch(3, 1);
    g->setColumnStretch(2, 1);

    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    BtnAtualizaIndice = ui::namedButton(this, "BtnAtualizaIndice", QStringLiteral("&Atualiza Indice"));
    rodape->addWidget(BtnAtualizaIndice);
    rodape->addStretch();
    BtnGravar = ui::namedButton(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = ui::namedButton(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);

    connect(TBtnIncluir, &QToolButton::clicked, this, &TFrmIndicesEconomicos::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TFrmIndicesEconomicos::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TFrmIndicesEconomicos::TBtnExcluirClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TFrmIndicesEconomicos::TBtnLocalizarClick);
    connect(TBtnPrimeiro, &QToolButton::clicked, this, [this] { mover(-2); });
    connect(TBtnAnterior, &QToolButton::clicked, this, [this] { mover(-1); });
    connect(TBtnProximo, &QToolButton::clicked, this, [this] { mover(1); });
    connect(TBtnUltimo, &QToolButton::clicked, this, [this] { mover(2); });
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmIndicesEconomicos::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmIndicesEconomicos::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnAtualizaIndice, &QPushButton::clicked, this, &TFrmIndicesEconomicos::BtnAtualizaIndiceClick);
    DBEdCodigo->installEventFilter(this);

    pesquisaIndice = [] {
        QString codigo, registro;
        ui::PesquisaIndiceEconomico(QStringLiteral("TFrmIndicesEconomicos"), codigo, registro);
        return registro.toInt();
    };
    abrirValores = [this](const EconomicIndexValuesRequest& pedido) {
        ui::openForm<EconomicIndexValuesRequest, EconomicIndexValuesResult>(
            this, QStringLiteral("TFrmIndicesEconomicosItens"), pedido);
    };
    try {
        lista_ = EconomicIndices::indices();
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
    }
    mostrar();
}

void TFrmIndicesEconomicos::applyRequest(const EconomicIndicesRequest& pedido)
{
    if (pedido.indiceRegistro > 0)
        recarregar(pedido.indiceRegistro);
}

EconomicIndicesResult TFrmIndicesEconomicos::handBack() const
{
    const EconomicIndices::Indice* i = atual();
    return i ? EconomicIndicesResult{i->registro, i->codigo} : EconomicIndicesResult{};
}

const EconomicIndices::Indice* TFrmIndicesEconomicos::atual() const
{
    return posicao_ >= 0 && posicao_ < lista_.size() ? &lista_[posicao_] : nullptr;
}

QString TFrmIndicesEconomicos::legenda() const
{
    return ui::TKvRegistryForm::nomeModulo();
}

void TFrmIndicesEconomicos::recarregar(int registroMostrado)
{
    lista_ = EconomicIndices::indices();
    posicao_ = -1;
    for (int i = 0; i < lista_.size(); ++i)
        if (lista_[i].registro == registroMostrado)
            posicao_ = i;
    mostrar();
}

void TFrmIndicesEconomicos::mostrar()
{
    const EconomicIndices::Indice* i = inserindo_ ? nullptr : atual();
    DBEdCodigo->setText(i ? QString::number(i->codigo) : QString());
    DBEdDescricao->setText(i ? i->descricao : QString());
    (i && i->tipo == EconomicIndices::kFator ? RbFator : RbMoeda)->setChecked(true);
    atualizarEstado();
}

void TFrmIndicesEconomicos::atualizarEstado()
{
    const bool navegando = !editando_;
    for (QWidget* w : std::initializer_list<QWidget*>{BtnSair, TBtnPrimeiro, TBtnAnterior, TBtnProximo, TBtnUltimo})
        w->setEnabled(navegando);
    TBtnIncluir->setEnabled(navegando && direitos_.Incluir);
    TBtnLocalizar->setEnabled(navegando && direitos_.Localizar);
    TBtnEditar->setEnabled(navegando && atual() && direitos_.Editar);
    TBtnExcluir->setEnabled(navegando && atual() && direitos_.Excluir);
    BtnAtualizaIndice->setEnabled(navegando && atual() && atual()->registro > 0);
    BtnGravar->setEnabled(editando_);
    BtnCancelar->setEnabled(editando_);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdCodigo, DBEdDescricao, RbMoeda, RbFator})
        w->setEnabled(editando_ && !travado_);
}

void TFrmIndicesEconomicos::mover(int passo)
{
    if (editando_ || lista_.isEmpty())
        return;
    if (passo == -2)
        posicao_ = 0;
    else if (passo == 2)
        posicao_ = int(lista_.size()) - 1;
    else
        posicao_ = qBound(0, posicao_ + passo, int(lista_.size()) - 1);
    mostrar();
}

void TFrmIndicesEconomicos::TBtnIncluirClick()
{
    if (editando_ || !direitos_.Incluir)
        return;
    // On the last index, proposing its code plus one.
    if (!lista_.isEmpty())
        posicao_ = int(lista_.size()) - 1;
    inserindo_ = true;
    editando_ = true;
    travado_ = false;
    mostrar();
    DBEdCodigo->setText(QString::number(EconomicIndices::proximoCodigo()));
    RbMoeda->setChecked(true);
    DBEdCodigo->setFocus();
}

void TFrmIndicesEconomicos::TBtnEditarClick()
{
    if (editando_ || !atual() || !direitos_.Editar)
        return;
    editando_ = true;
    inserindo_ = false;
    atualizarEstado();
    DBEdDescricao->setFocus();
}

void TFrmIndicesEconomicos::DBEdCodigoExit()
{
    if (!inserindo_ || DBEdCodigo->text().trimmed().isEmpty())
        return;
    const auto existente = FixedRevenueLookups::indice(DBEdCodigo->text().toInt());
    if (!existente)
        return;
    // The code is taken: the entry in progress gives way to that index,
    // edited with its fields locked, so no second index gets the code.
    inserindo_ = false;
    travado_ = true;
    recarregar(existente->chave);
}

void TFrmIndicesEconomicos::BtnGravarClick()
{
    if (!editando_)
        return;
    const QString codigoTexto = DBEdCodigo->text().trimmed();
    const std::optional<int> codigo = codigoTexto.isEmpty() ? std::nullopt : std::optional<int>(codigoTexto.toInt());
    const int tipo = RbFator->isChecked() ? EconomicIndices::kFator : EconomicIndices::kMoeda;
    int registro = inserindo_ || !atual() ? 0 : atual()->registro;
    try {
        registro = EconomicIndices::gravarIndice(registro, codigo, DBEdDescricao->text(), tipo);
    } catch (const RecurringRuleError& e) {
        MessageService::warning(ui::kMessageCaption, e.message());
        (codigo ? DBEdDescricao : DBEdCodigo)->setFocus();
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível gravar este registro no momento.\n") + e.message());
        return;
    }
    editando_ = inserindo_ = travado_ = false;
    recarregar(registro);
}

void TFrmIndicesEconomicos::BtnCancelarClick()
{
    editando_ = inserindo_ = travado_ = false;
    mostrar();
}

void TFrmIndicesEconomicos::TBtnExcluirClick()
{
    const EconomicIndices::Indice* i = atual();
    if (editando_ || !i || !direitos_.Excluir)
        return;
    if (MessageService::question(legenda(), QString::fromUtf8("Confirma exclusão?")) != MessageButton::Yes)
        return;
    try {
        EconomicIndices::excluirIndice(i->registro);
    } catch (const RecurringRuleError& e) {
        MessageService::error(legenda(), e.message());
        return;
    } catch (const db::DatabaseError&) {
        MessageService::error(legenda(), QString::fromUtf8("Não foi possível excluir este registro no momento."));
        return;
    }
    recarregar(0);
}

void TFrmIndicesEconomicos::TBtnLocalizarClick()
{
    if (editando_ || !pesquisaIndice)
        return;
    if (const int chave = pesquisaIndice(); chave > 0)
        recarregar(chave);
}

void TFrmIndicesEconomicos::BtnAtualizaIndiceClick()
{
    const EconomicIndices::Indice* i = atual();
    if (editando_ || !i || !abrirValores)
        return;
    EconomicIndexValuesRequest pedido;
    pedido.IndiceRegistro = i->registro;
    pedido.IndiceTipo = i->tipo;
    pedido.DataPosicao = QDate::currentDate();
    pedido.descricao = i->descricao;
    abrirValores(pedido);
}

bool TFrmIndicesEconomicos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdCodigo && event->type() == QEvent::FocusOut)
        DBEdCodigoExit();
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::recurring
