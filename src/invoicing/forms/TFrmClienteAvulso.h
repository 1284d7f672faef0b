#pragma once

#include "invoicing/ParceiroNota.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmClienteAvulso;
}

namespace kv::invoicing {

// "Dados do Cliente": the walk-in consumer's name, document, address and
// state registration typed for one invoice. It shows the values it is given
// and hands back what is in its edits however it is closed; the document,
// the state and the municipality code are checked as they are left.
class TFrmClienteAvulso : public QDialog {
    Q_OBJECT
public:
    explicit TFrmClienteAvulso(const DadosClienteAvulso& dados, QWidget* parent = nullptr);
    ~TFrmClienteAvulso() override;

    // The edits' values (document and postcode as bare digits).
    DadosClienteAvulso dados() const;

    Ui::TFrmClienteAvulso* ui() const { return ui_.get(); }

public slots:
    void MaEdCNPJEnter();
    void MaEdCNPJExit();
    void MaEdCNPJChange(const QString& texto);
    void SpBtMU_CODIGOMUNICIPIOClick();
    void EdUFExit();
    void EdCodigoMunicipioExit();
    void BitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TFrmClienteAvulso> ui_;
};

}  // namespace kv::invoicing
