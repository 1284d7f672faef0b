#include "users/forms/TFrmSelObjetos.h"

#include <algorithm>

#include "ui_TFrmSelObjetos.h"

#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "users/ObjectIcons.h"

#include <QDate>
#include <QListWidget>

namespace kv::users {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

}  // namespace

TFrmSelObjetos::TFrmSelObjetos(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TFrmSelObjetos>())
{
    ui_->setupUi(this);
    for (QListWidget* list : {ui_->LiViDisponiveis, ui_->LiViSelecionados})
        list->setIconSize(QSize(19, 19));
    ui_->BtnAdicionar->setEnabled(false);
    ui_->BtnRemover->setEnabled(false);
    ui_->BtnOK->setEnabled(false);
    connect(ui_->LiViDisponiveis, &QListWidget::itemSelectionChanged, this,
            &TFrmSelObjetos::LiViDisponiveisClick);
    connect(ui_->LiViDisponiveis, &QListWidget::itemDoubleClicked, this, &TFrmSelObjetos::BtnAdicionarClick);
    connect(ui_->LiViSelecionados, &QListWidget::itemSelectionChanged, this,
            &TFrmSelObjetos::LiViSelecionadosClick);
    connect(ui_->BtnAdicionar, &QPushButton::clicked, this, &TFrmSelObjetos::BtnAdicionarClick);
    connect(ui_->BtnRemover, &QPushButton::clicked, this, &TFrmSelObjetos::BtnRemoverClick);
    connect(ui_->BtnOK, &QPushButton::clicked, this, &TFrmSelObjetos::BtnOKClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TFrmSelObjetos::BtnCancelarClick);
}

TFrmSelObjetos::~TFrmSelObjetos() = default;

int TFrmSelObjetos::Executar()
{
    FormShow();
    return ModalRunner::exec(*this);
}

void TFrmSelObjetos::FormShow()
{
    ui_->LiViDisponiveis->clear();
    if (SelecionarGrupos) {
        setWindowTitle(QStringLiteral("Selecionar Grupo"));
        CarregarGrupos();
    } else {
        setWindowTitle(QString::fromUtf8("Selecionar Usuário"));
        CarregarUsuarios();
    }
    ui_->BtnOK->setEnabled(false);
}

void TFrmSelObjetos::CarregarGrupos()
{
    db::DataSet QuDados;
    QuDados.sql() =
        QStringList{QStringLiteral("Select * from grupousuarios"), QStringLiteral("order by GU_NOME")};
    QuDados.open();
    for (QuDados.first(); !QuDados.eof(); QuDados.next()) {
        ui_->LiViDisponiveis->addItem(
            makeItem({QuDados.field(QStringLiteral("GU_NOME")).asString(),
                      QuDados.field(QStringLiteral("GU_REGISTRO")).asString(), ImageGroup}));
    }
}

void TFrmSelObjetos::CarregarUsuarios()
{
    db::DataSet QuDados;
    QuDados.sql() = QStringList{QStringLiteral("Select * from Usuarios"), QStringLiteral("order by US_NOME")};
    QuDados.open();
    const QDate today = QDate::currentDate();
    for (QuDados.first(); !QuDados.eof(); QuDados.next()) {
        const int image = userImage(QuDados.field(QStringLiteral("US_DESATIVADA")).asString(),
                                    QuDados.field(QStringLiteral("US_DATAEXPIRAR")).asString(), today);
        ui_->LiViDisponiveis->addItem(
            makeItem({QuDados.field(QStringLiteral("US_NOME")).asString(),
                      QuDados.field(QStringLiteral("US_REGISTRO")).asString(), image}));
    }
}

QListWidgetItem* TFrmSelObjetos::makeItem(const ObjectItem& item)
{
    auto* entry = new QListWidgetItem(objectIcon(item.image), item.caption);
    entry->setData(kKeyRole, item.key);
    entry->setData(kImageRole, item.image);
    return entry;
}

ObjectItem TFrmSelObjetos::itemOf(const QListWidgetItem& item)
{
    return {item.text(), item.data(kKeyRole).toString(), item.data(kImageRole).toInt()};
}

QList<ObjectItem> TFrmSelObjetos::itemsOf(const QListWidget& list)
{
    QList<ObjectItem> items;
    for (int i = 0; i < list.count(); ++i)
        items << itemOf(*list.item(i));
    return items;
}

int TFrmSelObjetos::appendMissing(QListWidget& list, const QList<ObjectItem>& picked)
{
    int added = 0;
    for (const ObjectItem& item : picked) {
        const QList<ObjectItem> listed = itemsOf(list);
        const bool known = std::any_of(listed.begin(), listed.end(), [&](const ObjectItem& m) {
            return m.caption == item.caption && m.key == item.key;
        });
        if (known)
            continue;
        list.addItem(makeItem(item));
        ++added;
    }
    return added;
}

bool TFrmSelObjetos::addSorted(QListWidget& list, const ObjectItem& item)
{
    int position = list.count();
    for (int i = 0; i < list.count(); ++i) {
        const ObjectItem existing = itemOf(*list.item(i));
        if (existing.caption == item.caption && existing.key == item.key)
            return false;
        if (position == list.count() &&
            QString::compare(existing.caption, item.caption, Qt::CaseInsensitive) > 0)
            position = i;
    }
    list.insertItem(position, makeItem(item));
    return true;
}

QList<ObjectItem> TFrmSelObjetos::Selecionados() const
{
    QList<ObjectItem> items;
    for (int i = 0; i < ui_->LiViSelecionados->count(); ++i)
        items << itemOf(*ui_->LiViSelecionados->item(i));
    return items;
}

QList<ObjectItem> TFrmSelObjetos::Disponiveis() const
{
    QList<ObjectItem> items;
    for (int i = 0; i < ui_->LiViDisponiveis->count(); ++i)
        items << itemOf(*ui_->LiViDisponiveis->item(i));
    return items;
}

void TFrmSelObjetos::LiViDisponiveisClick()
{
    ui_->BtnAdicionar->setEnabled(!ui_->LiViDisponiveis->selectedItems().isEmpty());
}

void TFrmSelObjetos::LiViSelecionadosClick()
{
    ui_->BtnRemover->setEnabled(!ui_->LiViSelecionados->selectedItems().isEmpty());
}

void TFrmSelObjetos::BtnAdicionarClick()
{
    const QList<QListWidgetItem*> selected = ui_->LiViDisponiveis->selectedItems();
    if (selected.isEmpty())
        return;
    addSorted(*ui_->LiViSelecionados, itemOf(*selected.first()));
    ui_->BtnOK->setEnabled(true);
    ui_->LiViDisponiveis->setFocus();
}

void TFrmSelObjetos::BtnRemoverClick()
{
    const QList<QListWidgetItem*> selected = ui_->LiViSelecionados->selectedItems();
    if (!selected.isEmpty())
        delete selected.first();
    ui_->LiViSelecionados->clearSelection();
    if (ui_->LiViSelecionados->count() == 0)
        ui_->BtnOK->setEnabled(false);
    ui_->BtnRemover->setEnabled(false);
    ui_->LiViSelecionados->setFocus();
}

void TFrmSelObjetos::BtnOKClick()
{
    Confirmado = true;
    accept();
}

void TFrmSelObjetos::BtnCancelarClick()
{
    Confirmado = false;
    reject();
}

}  // namespace kv::users
