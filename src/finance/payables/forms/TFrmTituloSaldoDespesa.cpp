#include "finance/payables/forms/TFrmTituloSaldoDespesa.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/BrazilianNumber.h"
#include "finance/payables/DateText.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui_TFrmTituloSaldoDespesa.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <exception>

namespace kv::finance::payables {

using receivables::textoDoErro;

namespace {

QString dinheiro(const Decimal& valor)
{
    return db::BrazilianNumber::format(QVariant(valor.toString(2)));
}

QString despesaComPonto(const QString& codigo)
{
    return codigo.size() == 6 ? codigo.left(3) + QLatin1Char('.') + codigo.mid(3) : codigo;
}

QString empresaDespesas()
{
    const QString registro = configuracaoEmpresa().EM_RECDESPCOD;
    return registro.isEmpty() ? configuracaoEmpresa().CECODEMP : registro;
}
}  // namespace

TFrmTituloSaldoDespesa::TFrmTituloSaldoDespesa(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmTituloSaldoDespesa>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmTituloSaldoDespesa"));
    setWindowTitle(QString::fromUtf8("Novos Títulos do Saldo de Despesa"));
    ui_->TI_DTAVENCIMENTO->setInputMask(QStringLiteral("99/99/9999;_"));
    ui_->TI_DTAEMISSAO->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* linhas = ui_->DBGrid1;
    linhas->setColumnCount(3);
    linhas->setHorizontalHeaderLabels(
        {QStringLiteral("Despesa"), QString::fromUtf8("Descrição"), QStringLiteral("Valor Total")});
    linhas->horizontalHeader()->setStretchLastSection(true);
    linhas->setColumnWidth(0, 70);
    linhas->setColumnWidth(1, 170);
    linhas->installEventFilter(this);
    auto* lista = ui_->GrdTitulos;
    lista->setColumnCount(3);
    lista->setHorizontalHeaderLabels(
        {QStringLiteral("DUPLICATA"), QStringLiteral("VENCIMENTO"), QStringLiteral("VALOR")});
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->horizontalHeader()->setStretchLastSection(true);
    for (QPushButton* b : {ui_->BtnGravar, ui_->BtnCancelar})
        b->setAutoDefault(false);
    resize(780, 460);

    connect(ui_->BtnIncluir, &QToolButton::clicked, this, &TFrmTituloSaldoDespesa::BtnIncluirClick);
    connect(ui_->BtnEditar, &QToolButton::clicked, this, &TFrmTituloSaldoDespesa::BtnEditarClick);
    connect(ui_->BtnExcluir, &QToolButton::clicked, this, &TFrmTituloSaldoDespesa::BtnExcluirClick);
    connect(ui_->BtnGravar, &QPushButton::clicked, this, &TFrmTituloSaldoDespesa::BtnGravarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TFrmTituloSaldoDespesa::BtnCancelarClick);
    connect(lista, &QTableWidget::cellClicked, this, [this](int linha, int) { GrdTitulosClick(linha); });
    connect(linhas, &QTableWidget::cellChanged, this, [this](int, int coluna) {
        if (coluna == 2)
            atualizarTotalTitulo();
    });
}

TFrmTituloSaldoDespesa::~TFrmTituloSaldoDespesa() = default;

void TFrmTituloSaldoDespesa::iniciar()
{
    QuantidadeLancada = 0;
    TotalLancado = Decimal();
    escritos_.clear();
    Confirmado = false;
    atualizarLista();
    atualizarTotais();
    BtnIncluirClick();
    if (editando_) {
        PayableRemainderTitles::receberSaldo(atual_, Saldo);
        mostrar(atual_);
    }
}

void TFrmTituloSaldoDespesa::atualizarTotais()
{
    ui_->LbSaldo->setText(dinheiro(Saldo));
    ui_->LbTotalLancado->setText(dinheiro(TotalLancado));
    ui_->LbRestante->setText(dinheiro(PayableRemainderTitles::restante(Saldo, TotalLancado)));
    ui_->LbContador->setText(QStringLiteral("%1 / %2").arg(QuantidadeLancada).arg(Quantidade));
}

void TFrmTituloSaldoDespesa::atualizarTotalTitulo()
{
    Decimal soma;
    auto* linhas = ui_->DBGrid1;
    for (int i = 0; i < linhas->rowCount(); ++i)
        if (const auto* item = linhas->item(i, 2))
            if (const auto lido = db::BrazilianNumber::parse(item->text().trimmed()))
                soma += Decimal::fromString(*lido);
    ui_->LbTotalTitulo->setText(dinheiro(soma));
}

void TFrmTituloSaldoDespesa::atualizarLista()
{
    auto* lista = ui_->GrdTitulos;
    lista->setRowCount(int(escritos_.size()));
    for (int i = 0; i < escritos_.size(); ++i) {
        const auto& t = escritos_.at(i);
        lista->setItem(i, 0, new QTableWidgetItem(t.duplicata));
        lista->setItem(i, 1, new QTableWidgetItem(t.vencimento.toString(kFormatoData)));
        lista->setItem(i, 2, new QTableWidgetItem(dinheiro(t.valor())));
    }
}

void TFrmTituloSaldoDespesa::habilitar()
{
    ui_->GbTitulo->setEnabled(editando_);
    ui_->BtnGravar->setEnabled(editando_);
    ui_->BtnIncluir->setEnabled(!editando_);
    ui_->BtnEditar->setEnabled(!editando_);
    ui_->BtnExcluir->setEnabled(!editando_);
}

void TFrmTituloSaldoDespesa::mostrar(const PayableRemainderTitles::Titulo& t)
{
    ui_->TI_DTAVENCIMENTO->setText(t.vencimento.isValid() ? t.vencimento.toString(kFormatoData) : QString());
    ui_->TI_DTAEMISSAO->setText(t.emissao.isValid() ? t.emissao.toString(kFormatoData) : QString());
    ui_->TI_DUPLICATA->setText(t.duplicata);
    auto* linhas = ui_->DBGrid1;
    const QSignalBlocker calado(linhas);
    linhas->setRowCount(int(t.linhas.size()));
    for (int i = 0; i < t.linhas.size(); ++i) {
        const auto& l = t.linhas.at(i);
        linhas->setItem(i, 0, new QTableWidgetItem(despesaComPonto(l.despesa)));
        auto* descricao = new QTableWidgetItem(l.descricao);
        descricao->setFlags(descricao->flags() & ~Qt::ItemIsEditable);
        linhas->setItem(i, 1, descricao);
        auto* valor = new QTableWidgetItem(l.valor.isZero() ? QString() : dinheiro(l.valor));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        linhas->setItem(i, 2, valor);
    }
    if (!t.linhas.isEmpty())
        linhas->setCurrentCell(int(t.linhas.size()) - 1, 0);
    atualizarTotalTitulo();
}

bool TFrmTituloSaldoDespesa::lerTela(PayableRemainderTitles::Titulo& t)
{
    t.vencimento = QDate::fromString(ui_->TI_DTAVENCIMENTO->text(), kFormatoData);
    t.emissao = QDate::fromString(ui_->TI_DTAEMISSAO->text(), kFormatoData);
    t.duplicata = ui_->TI_DUPLICATA->text();
    t.linhas.clear();
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    auto* linhas = ui_->DBGrid1;
    for (int i = 0; i < linhas->rowCount(); ++i) {
        const QString codigo = linhas->item(i, 0) ? linhas->item(i, 0)->text().trimmed() : QString();
        const QString valor = linhas->item(i, 2) ? linhas->item(i, 2)->text().trimmed() : QString();
        if (codigo.isEmpty() && valor.isEmpty())
            continue;
        const auto despesa = PayableRemainderTitles::verificarDespesa(codigo, empresaDespesas());
        if (!despesa.texto.isEmpty()) {
            MessageService::warning(modulo, despesa.texto);
            linhas->setCurrentCell(i, 0);
            linhas->setFocus();
            return false;
        }
        const auto lido = db::BrazilianNumber::parse(valor.isEmpty() ? QStringLiteral("0") : valor);
        if (!lido) {
            MessageService::warning(modulo, db::BrazilianNumber::invalidMessage(valor));
            linhas->setCurrentCell(i, 2);
            linhas->setFocus();
            return false;
        }
        t.linhas << PayableRemainderTitles::Linha{despesa.codigo, despesa.dsRegistro, despesa.descricao,
                                                  Decimal::fromString(*lido)};
    }
    return true;
}

void TFrmTituloSaldoDespesa::BtnIncluirClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (QuantidadeLancada >= Quantidade) {
        MessageService::warning(modulo, QString::fromUtf8("O número de títulos lançados atingiu o limite."));
        return;
    }
    try {
        atual_ = PayableRemainderTitles::iniciar(TituloRegistro);
    } catch (const std::exception& e) {
        MessageService::error(modulo, QStringLiteral("Ocorreu o seguinte erro:\n") + textoDoErro(e));
        return;
    }
    indiceAtual_ = -1;
    editando_ = true;
    mostrar(atual_);
    habilitar();
    if (isVisible())
        ui_->TI_DTAVENCIMENTO->setFocus();
}

void TFrmTituloSaldoDespesa::BtnEditarClick()
{
    if (indiceAtual_ < 0)
        return;
    editando_ = true;
    habilitar();
}

void TFrmTituloSaldoDespesa::GrdTitulosClick(int linha)
{
    if (editando_ || linha < 0 || linha >= escritos_.size())
        return;
    indiceAtual_ = linha;
    atual_ = escritos_.at(linha);
    mostrar(atual_);
}

void TFrmTituloSaldoDespesa::BtnExcluirClick()
{
    if (indiceAtual_ < 0)
        return;
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (MessageService::question(modulo, QStringLiteral("Deseja excluir este registro?")) !=
        MessageButton::Yes)
        return;
    try {
        PayableRemainderTitles::excluir(escritos_.at(indiceAtual_).registro);
    } catch (const std::exception& e) {
        MessageService::error(modulo, textoDoErro(e));
        return;
    }
    TotalLancado -= escritos_.at(indiceAtual_).valor();
    escritos_.removeAt(indiceAtual_);
    QuantidadeLancada -= 1;
    indiceAtual_ = -1;
    atual_ = {};
    atualizarLista();
    atualizarTotais();
    mostrar(atual_);
}

void TFrmTituloSaldoDespesa::BtnGravarClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    PayableRemainderTitles::Titulo t = atual_;
    if (!lerTela(t))
        return;
    QString campo;
    const QString recusa = PayableRemainderTitles::verificar(t, &campo);
    if (!recusa.isEmpty()) {
        MessageService::warning(modulo, recusa);
        if (auto* w = findChild<QWidget*>(campo))
            w->setFocus();
        return;
    }
    try {
        const Decimal antes = indiceAtual_ >= 0 ? escritos_.at(indiceAtual_).valor() : Decimal();
        PayableRemainderTitles::gravar(TituloRegistro, t);
        if (indiceAtual_ >= 0) {
            escritos_[indiceAtual_] = t;
            TotalLancado += t.valor() - antes;
        } else {
            escritos_ << t;
            TotalLancado += t.valor();
            QuantidadeLancada += 1;
        }
    } catch (const std::exception&) {
        MessageService::error(modulo, QString::fromUtf8("Erro ao gravar os títulos."));
        if (QuantidadeLancada < Quantidade && indiceAtual_ < 0)
            BtnIncluirClick();
        return;
    }
    atual_ = t;
    editando_ = false;
    indiceAtual_ = -1;
    atualizarLista();
    atualizarTotais();
    habilitar();
    const bool fechado = PayableRemainderTitles::restante(Saldo, TotalLancado).isZero();
    if (QuantidadeLancada == Quantidade && !fechado) {
        MessageService::warning(
            modulo, QString::fromUtf8("A soma dos títulos lançados não bate com o saldo de despesa."));
        return;
    }
    atual_ = {};
    mostrar(atual_);
    if (QuantidadeLancada < Quantidade) {
        BtnIncluirClick();
        return;
    }
    Confirmado = true;
    accept();
}

void TFrmTituloSaldoDespesa::BtnCancelarClick()
{
    Confirmado = false;
    reject();
}

void TFrmTituloSaldoDespesa::pesquisarDespesa()
{
    QString codigo, registro;
    ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresaDespesas(), registro);
    if (codigo.isEmpty())
        return;
    codigo.remove(QLatin1Char('.'));
    auto* g = ui_->DBGrid1;
    int linha = g->currentRow();
    if (linha < 0) {
        linha = g->rowCount();
        g->insertRow(linha);
    }
    g->setItem(linha, 0, new QTableWidgetItem(despesaComPonto(codigo)));
    const auto d = PayableRemainderTitles::verificarDespesa(codigo, empresaDespesas());
    auto* descricao = new QTableWidgetItem(d.descricao);
    descricao->setFlags(descricao->flags() & ~Qt::ItemIsEditable);
    g->setItem(linha, 1, descricao);
}

bool TFrmTituloSaldoDespesa::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->DBGrid1 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        auto* g = ui_->DBGrid1;
        if (tecla == Qt::Key_F2 && g->currentColumn() <= 0) {
            pesquisarDespesa();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            const int coluna = g->currentColumn();
            if (coluna < 2) {
                g->setCurrentCell(g->currentRow(), coluna == 0 ? 2 : coluna + 1);
            } else {
                if (g->currentRow() == g->rowCount() - 1)
                    g->insertRow(g->rowCount());
                g->setCurrentCell(g->currentRow() + 1, 0);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::finance::payables
