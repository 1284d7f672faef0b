#include "finance/receivables/forms/TFrmTituloSaldoReceita.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/BrazilianNumber.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/forms/FormFields.h"
#include "platform/MessageService.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui_TFrmTituloSaldoReceita.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <exception>

namespace kv::finance::receivables {

namespace {
using campos::dinheiro;
using campos::kData;

QString receitaComPonto(const QString& codigo)
{
    return codigo.size() == 6 ? codigo.left(3) + QLatin1Char('.') + codigo.mid(3) : codigo;
}
}  // namespace

TFrmTituloSaldoReceita::TFrmTituloSaldoReceita(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmTituloSaldoReceita>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmTituloSaldoReceita"));
    setWindowTitle(QString::fromUtf8("Novos Títulos do Saldo de Receitas"));
    ui_->TI_DTAVENCIMENTO->setInputMask(QStringLiteral("99/99/9999;_"));
    ui_->TI_DTAEMISSAO->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* linhas = ui_->DBGrid1;
    linhas->setColumnCount(3);
    linhas->setHorizontalHeaderLabels({QStringLiteral("Receita"), QString::fromUtf8("Descrição"), QStringLiteral("Valor")});
    linhas->horizontalHeader()->setStretchLastSection(true);
    linhas->installEventFilter(this);
    auto* lista = ui_->GrdTitulos;
    lista->setColumnCount(3);
    lista->setHorizontalHeaderLabels({QStringLiteral("DUPLICATA"), QStringLiteral("VENCIMENTO"), QStringLiteral("VALOR")});
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->horizontalHeader()->setStretchLastSection(true);
    for (QPushButton* b : {ui_->BtnGravar, ui_->BtnCancelar})
        b->setAutoDefault(false);
    resize(760, 420);

    connect(ui_->BtnIncluir, &QToolButton::clicked, this, &TFrmTituloSaldoReceita::BtnIncluirClick);
    connect(ui_->BtnEditar, &QToolButton::clicked, this, &TFrmTituloSaldoReceita::BtnEditarClick);
    connect(ui_->BtnExcluir, &QToolButton::clicked, this, &TFrmTituloSaldoReceita::BtnExcluirClick);
    connect(ui_->BtnGravar, &QPushButton::clicked, this, &TFrmTituloSaldoReceita::BtnGravarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TFrmTituloSaldoReceita::BtnCancelarClick);
    connect(lista, &QTableWidget::cellClicked, this, [this](int linha, int) { GrdTitulosClick(linha); });
}

TFrmTituloSaldoReceita::~TFrmTituloSaldoReceita() = default;

void TFrmTituloSaldoReceita::iniciar()
{
    Lancados = 0;
    TotalLancado = Decimal();
    escritos_.clear();
    Confirmado = false;
    atualizarLista();
    atualizarTotais();
    BtnIncluirClick();
}

void TFrmTituloSaldoReceita::atualizarTotais()
{
    ui_->LbSaldo->setText(dinheiro(Saldo));
    ui_->LbTotalLancado->setText(dinheiro(TotalLancado));
    ui_->LbRestante->setText(dinheiro(RemainderTitles::restante(Saldo, TotalLancado)));
    ui_->LbContador->setText(QStringLiteral("%1 / %2").arg(escritos_.size()).arg(Quantidade));
}

void TFrmTituloSaldoReceita::atualizarLista()
{
    auto* lista = ui_->GrdTitulos;
    lista->setRowCount(int(escritos_.size()));
    for (int i = 0; i < escritos_.size(); ++i) {
        const auto& t = escritos_.at(i);
        lista->setItem(i, 0, new QTableWidgetItem(t.duplicata));
        lista->setItem(i, 1, new QTableWidgetItem(t.vencimento.toString(kData)));
        lista->setItem(i, 2, new QTableWidgetItem(dinheiro(t.valor())));
    }
}

void TFrmTituloSaldoReceita::habilitar()
{
    ui_->GbTitulo->setEnabled(editando_);
    ui_->BtnGravar->setEnabled(editando_);
    ui_->BtnIncluir->setEnabled(!editando_);
    ui_->BtnEditar->setEnabled(!editando_);
    ui_->BtnExcluir->setEnabled(!editando_);
}

void TFrmTituloSaldoReceita::mostrar(const RemainderTitles::Titulo& t)
{
    ui_->TI_DTAVENCIMENTO->setText(t.vencimento.isValid() ? t.vencimento.toString(kData) : QString());
    ui_->TI_DTAEMISSAO->setText(t.emissao.isValid() ? t.emissao.toString(kData) : QString());
    ui_->TI_DUPLICATA->setText(t.duplicata);
    auto* linhas = ui_->DBGrid1;
    linhas->setRowCount(int(t.linhas.size()));
    for (int i = 0; i < t.linhas.size(); ++i) {
        const auto& l = t.linhas.at(i);
        linhas->setItem(i, 0, new QTableWidgetItem(receitaComPonto(l.receita)));
        auto* descricao = new QTableWidgetItem(l.descricao);
        descricao->setFlags(descricao->flags() & ~Qt::ItemIsEditable);
        linhas->setItem(i, 1, descricao);
        linhas->setItem(i, 2, new QTableWidgetItem(dinheiro(l.valor)));
    }
}

bool TFrmTituloSaldoReceita::lerTela(RemainderTitles::Titulo& t)
{
    t.vencimento = QDate::fromString(ui_->TI_DTAVENCIMENTO->text(), kData);
    t.emissao = QDate::fromString(ui_->TI_DTAEMISSAO->text(), kData);
    t.duplicata = ui_->TI_DUPLICATA->text();
    t.linhas.clear();
    const QString empresaReceitas = EmpresaDoRegistro(configuracaoEmpresa().EM_RECDESPCOD);
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    auto* linhas = ui_->DBGrid1;
    for (int i = 0; i < linhas->rowCount(); ++i) {
        const QString codigo = linhas->item(i, 0) ? linhas->item(i, 0)->text().trimmed() : QString();
        const QString valor = linhas->item(i, 2) ? linhas->item(i, 2)->text().trimmed() : QString();
        if (codigo.isEmpty() && valor.isEmpty())
            continue;
        const auto receita = RemainderTitles::verificarReceita(codigo, empresaReceitas);
        if (!receita.texto.isEmpty()) {
            MessageService::warning(modulo, receita.texto);
            linhas->setCurrentCell(i, 0);
            linhas->setFocus();
            return false;
        }
        const auto lido = db::BrazilianNumber::parse(valor);
        if (!lido) {
            MessageService::warning(modulo, db::BrazilianNumber::invalidMessage(valor));
            linhas->setCurrentCell(i, 2);
            linhas->setFocus();
            return false;
        }
        t.linhas << RemainderTitles::Linha{receita.codigo, receita.reRegistro, receita.descricao,
                                           Decimal::fromString(*lido)};
    }
    return true;
}

void TFrmTituloSaldoReceita::BtnIncluirClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (Lancados >= Quantidade) {
        MessageService::warning(modulo, QString::fromUtf8("O número de títulos lançados atingiu o limite."));
        return;
    }
    try {
        atual_ = RemainderTitles::propor(TituloOrigem, Saldo, TotalLancado, Quantidade, Lancados);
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

void TFrmTituloSaldoReceita::BtnEditarClick()
{
    if (indiceAtual_ < 0)
        return;
    editando_ = true;
    habilitar();
}

void TFrmTituloSaldoReceita::GrdTitulosClick(int linha)
{
    if (editando_ || linha < 0 || linha >= escritos_.size())
        return;
    indiceAtual_ = linha;
    atual_ = escritos_.at(linha);
    mostrar(atual_);
}

void TFrmTituloSaldoReceita::BtnExcluirClick()
{
    if (indiceAtual_ < 0)
        return;
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (MessageService::question(modulo, QStringLiteral("Deseja excluir este registro?")) != MessageButton::Yes)
        return;
    try {
        RemainderTitles::excluir(escritos_.at(indiceAtual_).registro);
    } catch (const std::exception& e) {
        MessageService::error(modulo, textoDoErro(e));
        return;
    }
    TotalLancado -= escritos_.at(indiceAtual_).valor();
    escritos_.removeAt(indiceAtual_);
    Lancados -= 1;
    indiceAtual_ = -1;
    atual_ = {};
    atualizarLista();
    atualizarTotais();
    mostrar(atual_);
}

void TFrmTituloSaldoReceita::BtnGravarClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    RemainderTitles::Titulo t = atual_;
    if (!lerTela(t))
        return;
    const QString recusa = RemainderTitles::verificar(t);
    if (!recusa.isEmpty()) {
        MessageService::warning(modulo, recusa);
        if (t.linhas.isEmpty() && t.vencimento.isValid())
            ui_->DBGrid1->setFocus();
        else
            ui_->TI_DTAVENCIMENTO->setFocus();
        return;
    }
    try {
        const Decimal antes = indiceAtual_ >= 0 ? escritos_.at(indiceAtual_).valor() : Decimal();
        RemainderTitles::gravar(TituloOrigem, t);
        if (indiceAtual_ >= 0) {
            escritos_[indiceAtual_] = t;
            TotalLancado += t.valor() - antes;
        } else {
            escritos_ << t;
            TotalLancado += t.valor();
            Lancados += 1;
        }
    } catch (const std::exception& e) {
        MessageService::error(modulo, QString::fromUtf8("Erro ao gravar os títulos.") + QLatin1Char('\n') + textoDoErro(e));
        return;
    }
    atual_ = t;
    editando_ = false;
    indiceAtual_ = -1;
    atualizarLista();
    atualizarTotais();
    habilitar();
    const bool fechado = RemainderTitles::restante(Saldo, TotalLancado).isZero();
    if (Lancados == Quantidade && !fechado) {
        MessageService::warning(modulo,
                                QString::fromUtf8("A soma dos títulos lançados não bate com o saldo de receita."));
        return;
    }
    if (Lancados != Quantidade) {
        BtnIncluirClick();
        return;
    }
    Confirmado = true;
    accept();
}

void TFrmTituloSaldoReceita::BtnCancelarClick()
{
    Confirmado = false;
    reject();
}

bool TFrmTituloSaldoReceita::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->DBGrid1 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            auto* g = ui_->DBGrid1;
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

}  // namespace kv::finance::receivables
