#include "finance/titles/forms/RemainderTitlesWindow.h"

#include "db/BrazilianNumber.h"
#include "platform/MessageService.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace kv::finance::titles {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");

QString dinheiro(const Decimal& valor)
{
    return db::BrazilianNumber::format(QVariant(valor.toString(2)));
}

QString codigoComPonto(const QString& codigo)
{
    return codigo.size() == 6 ? codigo.left(3) + QLatin1Char('.') + codigo.mid(3) : codigo;
}

QTableWidgetItem* somenteLeitura(const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}
}  // namespace

Decimal RemainderTitlesWindow::Titulo::valor() const
{
    Decimal soma;
    for (const Linha& l : linhas)
        soma += l.valor;
    return soma;
}

RemainderTitlesWindow::RemainderTitlesWindow(QWidget* parent) : QDialog(parent) {}

void RemainderTitlesWindow::montar(const Tela& tela, const Formato& formato)
{
    tela_ = tela;
    formato_ = formato;
    setObjectName(formato_.nomeObjeto);
    setWindowTitle(formato_.titulo);
    tela_.vencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    tela_.emissao->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* linhas = tela_.linhas;
    linhas->setColumnCount(3);
    linhas->setHorizontalHeaderLabels(formato_.colunas);
    linhas->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < formato_.larguras.size(); ++i)
        linhas->setColumnWidth(i, formato_.larguras.at(i));
    linhas->installEventFilter(this);
    auto* lista = tela_.lista;
    lista->setColumnCount(3);
    lista->setHorizontalHeaderLabels(
        {QStringLiteral("DUPLICATA"), QStringLiteral("VENCIMENTO"), QStringLiteral("VALOR")});
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->horizontalHeader()->setStretchLastSection(true);
    for (QPushButton* b : {tela_.gravar, tela_.cancelar})
        b->setAutoDefault(false);
    resize(formato_.tamanho);

    connect(tela_.incluir, &QAbstractButton::clicked, this, &RemainderTitlesWindow::BtnIncluirClick);
    connect(tela_.editar, &QAbstractButton::clicked, this, &RemainderTitlesWindow::BtnEditarClick);
    connect(tela_.excluir, &QAbstractButton::clicked, this, &RemainderTitlesWindow::BtnExcluirClick);
    connect(tela_.gravar, &QPushButton::clicked, this, &RemainderTitlesWindow::BtnGravarClick);
    connect(tela_.cancelar, &QPushButton::clicked, this, &RemainderTitlesWindow::BtnCancelarClick);
    connect(lista, &QTableWidget::cellClicked, this, [this](int linha, int) { GrdTitulosClick(linha); });
    if (tela_.totalTitulo)
        connect(linhas, &QTableWidget::cellChanged, this, [this](int, int coluna) {
            if (coluna == 2)
                atualizarTotalTitulo();
        });
}

void RemainderTitlesWindow::iniciar()
{
    lancados_ = 0;
    TotalLancado = Decimal();
    escritos_.clear();
    Confirmado = false;
    atualizarLista();
    atualizarTotais();
    BtnIncluirClick();
    if (editando_ && prepararPrimeiro(atual_))
        mostrar(atual_);
}

void RemainderTitlesWindow::atualizarTotais()
{
    tela_.saldo->setText(dinheiro(Saldo));
    tela_.totalLancado->setText(dinheiro(TotalLancado));
    tela_.restante->setText(dinheiro(restante(Saldo, TotalLancado)));
    tela_.contador->setText(QStringLiteral("%1 / %2").arg(lancados_).arg(Quantidade));
}

void RemainderTitlesWindow::atualizarTotalTitulo()
{
    if (!tela_.totalTitulo)
        return;
    Decimal soma;
    auto* linhas = tela_.linhas;
    for (int i = 0; i < linhas->rowCount(); ++i)
        if (const auto* item = linhas->item(i, 2))
            if (const auto lido = db::BrazilianNumber::parse(item->text().trimmed()))
                soma += Decimal::fromString(*lido);
    tela_.totalTitulo->setText(dinheiro(soma));
}

void RemainderTitlesWindow::atualizarLista()
{
    auto* lista = tela_.lista;
    lista->setRowCount(int(escritos_.size()));
    for (int i = 0; i < escritos_.size(); ++i) {
        const auto& t = escritos_.at(i);
        lista->setItem(i, 0, new QTableWidgetItem(t.duplicata));
        lista->setItem(i, 1, new QTableWidgetItem(t.vencimento.toString(kData)));
        lista->setItem(i, 2, new QTableWidgetItem(dinheiro(t.valor())));
    }
}

void RemainderTitlesWindow::habilitar()
{
    tela_.grupoTitulo->setEnabled(editando_);
    tela_.gravar->setEnabled(editando_);
    tela_.incluir->setEnabled(!editando_);
    tela_.editar->setEnabled(!editando_);
    tela_.excluir->setEnabled(!editando_);
}

void RemainderTitlesWindow::mostrar(const Titulo& t)
{
    tela_.vencimento->setText(t.vencimento.isValid() ? t.vencimento.toString(kData) : QString());
    tela_.emissao->setText(t.emissao.isValid() ? t.emissao.toString(kData) : QString());
    tela_.duplicata->setText(t.duplicata);
    auto* linhas = tela_.linhas;
    const QSignalBlocker calado(linhas);
    linhas->setRowCount(int(t.linhas.size()));
    for (int i = 0; i < t.linhas.size(); ++i) {
        const auto& l = t.linhas.at(i);
        linhas->setItem(i, 0, new QTableWidgetItem(codigoComPonto(l.codigo)));
        linhas->setItem(i, 1, somenteLeitura(l.descricao));
        if (formato_.valorZeroEmBranco) {
            auto* valor = new QTableWidgetItem(l.valor.isZero() ? QString() : dinheiro(l.valor));
            valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            linhas->setItem(i, 2, valor);
        } else {
            linhas->setItem(i, 2, new QTableWidgetItem(dinheiro(l.valor)));
        }
    }
    if (formato_.valorZeroEmBranco && !t.linhas.isEmpty())
        linhas->setCurrentCell(int(t.linhas.size()) - 1, 0);
    atualizarTotalTitulo();
}

bool RemainderTitlesWindow::lerTela(Titulo& t)
{
    t.vencimento = QDate::fromString(tela_.vencimento->text(), kData);
    t.emissao = QDate::fromString(tela_.emissao->text(), kData);
    t.duplicata = tela_.duplicata->text();
    t.linhas.clear();
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    auto* linhas = tela_.linhas;
    for (int i = 0; i < linhas->rowCount(); ++i) {
        const QString codigo = linhas->item(i, 0) ? linhas->item(i, 0)->text().trimmed() : QString();
        const QString valor = linhas->item(i, 2) ? linhas->item(i, 2)->text().trimmed() : QString();
        if (codigo.isEmpty() && valor.isEmpty())
            continue;
        const Codigo lido = verificarCodigo(codigo);
        if (!lido.texto.isEmpty()) {
            MessageService::warning(modulo, lido.texto);
            linhas->setCurrentCell(i, 0);
            linhas->setFocus();
            return false;
        }
        const auto numero = db::BrazilianNumber::parse(
            valor.isEmpty() && formato_.valorVazioEZero ? QStringLiteral("0") : valor);
        if (!numero) {
            MessageService::warning(modulo, db::BrazilianNumber::invalidMessage(valor));
            linhas->setCurrentCell(i, 2);
            linhas->setFocus();
            return false;
        }
        t.linhas << Linha{lido.codigo, lido.registro, lido.descricao, Decimal::fromString(*numero)};
    }
    return true;
}

void RemainderTitlesWindow::BtnIncluirClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (lancados_ >= Quantidade) {
        MessageService::warning(modulo, QString::fromUtf8("O número de títulos lançados atingiu o limite."));
        return;
    }
    try {
        atual_ = novoTitulo();
    } catch (const std::exception& e) {
        MessageService::error(modulo, QStringLiteral("Ocorreu o seguinte erro:\n") + formato_.textoDoErro(e));
        return;
    }
    indiceAtual_ = -1;
    editando_ = true;
    mostrar(atual_);
    habilitar();
    if (isVisible())
        tela_.vencimento->setFocus();
}

void RemainderTitlesWindow::BtnEditarClick()
{
    if (indiceAtual_ < 0)
        return;
    editando_ = true;
    habilitar();
}

void RemainderTitlesWindow::GrdTitulosClick(int linha)
{
    if (editando_ || linha < 0 || linha >= escritos_.size())
        return;
    indiceAtual_ = linha;
    atual_ = escritos_.at(linha);
    mostrar(atual_);
}

void RemainderTitlesWindow::BtnExcluirClick()
{
    if (indiceAtual_ < 0)
        return;
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (MessageService::question(modulo, QStringLiteral("Deseja excluir este registro?")) !=
        MessageButton::Yes)
        return;
    try {
        excluir(escritos_.at(indiceAtual_).registro);
    } catch (const std::exception& e) {
        MessageService::error(modulo, formato_.textoDoErro(e));
        return;
    }
    TotalLancado -= escritos_.at(indiceAtual_).valor();
    escritos_.removeAt(indiceAtual_);
    lancados_ -= 1;
    indiceAtual_ = -1;
    atual_ = {};
    atualizarLista();
    atualizarTotais();
    mostrar(atual_);
}

void RemainderTitlesWindow::BtnGravarClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    Titulo t = atual_;
    if (!lerTela(t))
        return;
    QString campo;
    const QString recusa = verificar(t, &campo);
    if (!recusa.isEmpty()) {
        MessageService::warning(modulo, recusa);
        if (auto* w = findChild<QWidget*>(campo))
            w->setFocus();
        return;
    }
    try {
        const Decimal antes = indiceAtual_ >= 0 ? escritos_.at(indiceAtual_).valor() : Decimal();
        gravar(t);
        if (indiceAtual_ >= 0) {
            escritos_[indiceAtual_] = t;
            TotalLancado += t.valor() - antes;
        } else {
            escritos_ << t;
            TotalLancado += t.valor();
            lancados_ += 1;
        }
    } catch (const std::exception& e) {
        QString texto = QString::fromUtf8("Erro ao gravar os títulos.");
        if (formato_.erroGravarComDetalhe)
            texto += QLatin1Char('\n') + formato_.textoDoErro(e);
        MessageService::error(modulo, texto);
        if (formato_.incluirAposErroGravar && lancados_ < Quantidade && indiceAtual_ < 0)
            BtnIncluirClick();
        return;
    }
    atual_ = t;
    editando_ = false;
    indiceAtual_ = -1;
    atualizarLista();
    atualizarTotais();
    habilitar();
    const bool fechado = restante(Saldo, TotalLancado).isZero();
    if (lancados_ == Quantidade && !fechado) {
        MessageService::warning(modulo, formato_.somaNaoBate);
        return;
    }
    atual_ = {};
    mostrar(atual_);
    if (lancados_ < Quantidade) {
        BtnIncluirClick();
        return;
    }
    Confirmado = true;
    accept();
}

void RemainderTitlesWindow::BtnCancelarClick()
{
    Confirmado = false;
    reject();
}

void RemainderTitlesWindow::pesquisar()
{
    QString codigo = pesquisarCodigo();
    if (codigo.isEmpty())
        return;
    codigo.remove(QLatin1Char('.'));
    auto* g = tela_.linhas;
    int linha = g->currentRow();
    if (linha < 0) {
        linha = g->rowCount();
        g->insertRow(linha);
    }
    g->setItem(linha, 0, new QTableWidgetItem(codigoComPonto(codigo)));
    g->setItem(linha, 1, somenteLeitura(verificarCodigo(codigo).descricao));
}

// Enter walks a line's code, then its value, then the next line's code,
// adding a line after the last; the description is never stopped on.
bool RemainderTitlesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tela_.linhas && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        auto* g = tela_.linhas;
        if (formato_.pesquisaComF2 && tecla == Qt::Key_F2 && g->currentColumn() <= 0) {
            pesquisar();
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

}  // namespace kv::finance::titles
