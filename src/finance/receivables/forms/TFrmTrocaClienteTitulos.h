#pragma once

#include "finance/receivables/ReceivablesServices.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QPushButton;

namespace kv::finance::receivables {

// "Trocar cliente dos títulos": lists a client's receivable titles of the
// user's companies and moves them all to another client of the same client
// registry. The client registry opens it by class name before it deletes
// the old client; OK closes only after the move.
class TFrmTrocaClienteTitulos : public QDialog {
    Q_OBJECT
public:
    using Request = ClientTitleMoveRequest;
    using Result = ClientTitleMoveResult;

    explicit TFrmTrocaClienteTitulos(QWidget* parent = nullptr);

    void applyRequest(const Request& pedido);
    Result handBack() const { return resultado_; }

    QLabel* StaticText1;
    QComboBox* DBLookupComboBox1;
    QTableWidget* DBGridTitulos;  // tag 7
    QTableWidget* DBGridEstoque;  // tag 0; nothing fills it
    QTabBar* TabSet1;
    QPushButton* Button1;
    QPushButton* Button2;

public slots:
    void Button1Click();
    void TabSet1Change(int indice);

private:
    QStackedWidget* grades_;
    int antigo_ = 0;
    QStringList empresas_;
    Result resultado_;
};

}  // namespace kv::finance::receivables
