#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QListWidget;
class QListWidgetItem;

namespace Ui {
class TFrmSelObjetos;
}

namespace kv::users {

// One item of a picker list: the group's or user's name, its key
// (GU_REGISTRO or US_REGISTRO) as text, and its image index (ObjectImage).
struct ObjectItem {
    QString caption;
    QString key;
    int image = 0;
    bool operator==(const ObjectItem&) const = default;
};

// The modal "Selecionar" dialog in which several groups or several users are
// picked. The caller sets SelecionarGrupos, calls Executar() and, when
// Confirmado is true, reads Selecionados() (LiViSelecionados in caption
// order). The dialog writes nothing.
class TFrmSelObjetos : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelObjetos(QWidget* parent = nullptr);
    ~TFrmSelObjetos() override;

    // In: true lists the groups, false the users.
    bool SelecionarGrupos = false;
    // Out: closed with "OK".
    bool Confirmado = false;

    // FormShow, then the modal showing through ModalRunner. A database error
    // while filling the list reaches the caller.
    int Executar();

    // The picked items, in the list's order.
    QList<ObjectItem> Selecionados() const;
    // The items on offer, in the list's order.
    QList<ObjectItem> Disponiveis() const;

    // Appends an item to a picker-style list kept in caption order, unless an
    // item with the same caption and key is already there. Shared with the
    // member lists of the group forms. Returns whether it was added.
    static bool addSorted(QListWidget& list, const ObjectItem& item);
    static ObjectItem itemOf(const QListWidgetItem& item);
    static QListWidgetItem* makeItem(const ObjectItem& item);
    // Every item of a member list, in the list's order.
    static QList<ObjectItem> itemsOf(const QListWidget& list);
    // Appends the picked items that the list does not hold yet (same caption
    // and key); returns how many were added.
    static int appendMissing(QListWidget& list, const QList<ObjectItem>& picked);

public slots:
    void FormShow();
    void LiViDisponiveisClick();
    void LiViSelecionadosClick();
    void BtnAdicionarClick();
    void BtnRemoverClick();
    void BtnOKClick();
    void BtnCancelarClick();

private:
    void CarregarGrupos();
    void CarregarUsuarios();

    std::unique_ptr<Ui::TFrmSelObjetos> ui_;
};

}  // namespace kv::users
