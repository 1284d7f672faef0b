#include "finance/collection/forms/TFrmEmailDestinatario.h"

#include "ui_TFrmEmailDestinatario.h"

#include "db/DatabaseError.h"
#include "finance/collection/EmailDestinatarios.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"

#include <QRadioButton>

#include <stdexcept>

namespace kv::finance_collection {

namespace {

QString titulos()
{
    QString strip = QStringLiteral("Nome:");
    while (strip.size() < 37)
        strip += u' ';
    return strip + QStringLiteral("Email:");
}

}  // namespace

TFrmEmailDestinatario::TFrmEmailDestinatario(QWidget* parent, const QString& nomePrograma)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      ui_(new Ui::TFrmEmailDestinatario),
      tipo_(TipoProgramaEmail(nomePrograma.isEmpty() ? moduleCode() : nomePrograma))
{
    ui_->setupUi(this);
    QFont fixed(QStringLiteral("Courier New"), 8);
    fixed.setStyleHint(QFont::TypeWriter);
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->LBGeral), static_cast<QWidget*>(ui_->LBSelecionados),
          static_cast<QWidget*>(ui_->LbTituloGeral), static_cast<QWidget*>(ui_->LbTituloSelecionados)})
        w->setFont(fixed);
    ui_->LbTituloGeral->setText(titulos());
    ui_->LbTituloSelecionados->setText(titulos());

    connect(ui_->EditNome, &QLineEdit::textChanged, this, &TFrmEmailDestinatario::EditNomeChange);
    connect(ui_->LBGeral, &QListWidget::itemClicked, this, &TFrmEmailDestinatario::LBGeralClick);
    connect(ui_->LBGeral, &QListWidget::itemDoubleClicked, this, &TFrmEmailDestinatario::BtBtnAdicionarClick);
    connect(ui_->LBSelecionados, &QListWidget::itemDoubleClicked, this,
            &TFrmEmailDestinatario::BtBtnRemoverClick);
    connect(ui_->BtBtnAdicionar, &QPushButton::clicked, this, &TFrmEmailDestinatario::BtBtnAdicionarClick);
    connect(ui_->BtBtnAdicionarTodos, &QPushButton::clicked, this,
            &TFrmEmailDestinatario::BtBtnAdicionarTodosClick);
    connect(ui_->BtBtnRemover, &QPushButton::clicked, this, &TFrmEmailDestinatario::BtBtnRemoverClick);
    connect(ui_->BtBtnRemoverTodos, &QPushButton::clicked, this,
            &TFrmEmailDestinatario::BtBtnRemoverTodosClick);
    connect(ui_->BtBtnConfirmar, &QPushButton::clicked, this, &TFrmEmailDestinatario::BtBtnConfirmarClick);
    connect(ui_->BtBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmEmailDestinatario::~TFrmEmailDestinatario() = default;

QRadioButton* TFrmEmailDestinatario::registro(const QString& nome) const
{
    for (QRadioButton* button : botoes_)
        if (button->text() == nome)
            return button;
    return nullptr;
}

void TFrmEmailDestinatario::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFrmEmailDestinatario::FormActivate()
{
    qDeleteAll(botoes_);
    botoes_.clear();
    auto* grid = static_cast<QGridLayout*>(ui_->RGTipoEmail->layout());
    const QStringList names = RegistrosEmail(tipo_);
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new QRadioButton(names.at(i), ui_->RGTipoEmail);
        grid->addWidget(button, i / 4, i % 4);
        botoes_ << button;
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RGTipoEmailClick();
        });
    }
    if (QRadioButton* first = registro(RegistroInicialEmail(tipo_)))
        first->setChecked(true);
}

void TFrmEmailDestinatario::RGTipoEmailClick()
{
    ui_->LBGeral->clear();
    QString chosen;
    for (QRadioButton* button : botoes_)
        if (button->isChecked())
            chosen = button->text();
    QList<EnderecoEmail> rows;
    try {
        rows = LerEnderecosEmail(tipo_, chosen);
    } catch (const db::DatabaseError& e) {
        MessageService::error(QString(), e.message());
        return;
    } catch (const std::exception& e) {
        MessageService::error(QString(), QString::fromUtf8(e.what()));
        return;
    }
    if (rows.isEmpty()) {
        MessageService::warning(QStringLiteral("ATENÇÃO"),
                                QStringLiteral("Nenhum email cadastrado para essa pesquisa."));
        return;
    }
    for (const EnderecoEmail& row : rows)
        ui_->LBGeral->addItem(LinhaEmail(row));
}

void TFrmEmailDestinatario::EditNomeChange(const QString& text)
{
    QListWidget* list = ui_->LBGeral;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    const int n = list->count();
    // From the second line on, the first line tried last.
    for (int k = 1; k <= n; ++k) {
        const int row = k % n;
        if (list->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            list->setCurrentRow(row);
            return;
        }
    }
}

void TFrmEmailDestinatario::LBGeralClick()
{
    ui_->LBGeral->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TFrmEmailDestinatario::BtBtnAdicionarClick()
{
    QListWidget* list = ui_->LBGeral;
    QListWidgetItem* current = list->currentItem();
    if (!current)
        return;
    if (!ui_->LBSelecionados->findItems(current->text(), Qt::MatchExactly).isEmpty()) {
        MessageService::warning(QStringLiteral("ALERTA"),
                                QStringLiteral("Endereço de email já foi selecionado."));
        return;
    }
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            ui_->LBSelecionados->addItem(list->item(row)->text());
}

void TFrmEmailDestinatario::BtBtnAdicionarTodosClick()
{
    LBGeralClick();
    ui_->LBGeral->selectAll();
    BtBtnAdicionarClick();
}

void TFrmEmailDestinatario::BtBtnRemoverClick()
{
    QListWidget* chosen = ui_->LBSelecionados;
    if (chosen->count() == 0) {
        MessageService::error(QStringLiteral("ERRO"),
                              QStringLiteral("Não existem emails a serem removidos!"));
        return;
    }
    const QList<QListWidgetItem*> selected = chosen->selectedItems();
    if (selected.isEmpty()) {
        MessageService::error(QStringLiteral("ERRO"),
                              QStringLiteral("Selecione um email para ser removido!"));
        return;
    }
    qDeleteAll(selected);
}

void TFrmEmailDestinatario::BtBtnRemoverTodosClick()
{
    ui_->LBSelecionados->selectAll();
    BtBtnRemoverClick();
}

void TFrmEmailDestinatario::BtBtnConfirmarClick()
{
    QListWidget* chosen = ui_->LBSelecionados;
    if (chosen->count() == 0) {
        MessageService::information(QStringLiteral("ALERTA"),
                                    QStringLiteral("Adicione pelo menos um email na lista."));
        return;
    }
    QStringList lines;
    for (int row = 0; row < chosen->count(); ++row)
        lines << chosen->item(row)->text();
    Destinatarios = JuntarDestinatarios(lines);
    accept();
}

}  // namespace kv::finance_collection
