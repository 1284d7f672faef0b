#pragma once

#include <QDialog>

#include <memory>

class QRadioButton;

namespace Ui {
class TFrmEmailDestinatario;
}

namespace kv::finance_collection {

// "Selecionar Destinatários": addresses picked from the registers into a
// chosen list; on OK the chosen addresses joined with ";".
class TFrmEmailDestinatario : public QDialog {
    Q_OBJECT
public:
    // `nomePrograma` decides the registers offered (the running program's by default).
    explicit TFrmEmailDestinatario(QWidget* parent = nullptr, const QString& nomePrograma = QString());
    ~TFrmEmailDestinatario() override;

    QString Destinatarios;
    int tipoPrograma() const { return tipo_; }
    QRadioButton* registro(const QString& nome) const;

public slots:
    void FormActivate();
    void RGTipoEmailClick();
    void EditNomeChange(const QString& text);
    void LBGeralClick();
    void BtBtnAdicionarClick();
    void BtBtnAdicionarTodosClick();
    void BtBtnRemoverClick();
    void BtBtnRemoverTodosClick();
    void BtBtnConfirmarClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TFrmEmailDestinatario> ui_;
    int tipo_ = 3;
    QList<QRadioButton*> botoes_;
};

}  // namespace kv::finance_collection
