#pragma once

#include <QStringList>
#include <QWidget>

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kv::accounting {

// The log of an accounting integration run: its lines (RiEdLog), the hidden
// worksheet lines of the run (edtPlanilhaContabil), and, shown, the search
// of a whole word, the save of the log as a text file and its printout.
class TFrmLogIntegracao : public QWidget {
    Q_OBJECT
public:
    explicit TFrmLogIntegracao(QWidget* parent = nullptr);

    QPlainTextEdit* RiEdLog = nullptr;
    QPlainTextEdit* edtPlanilhaContabil = nullptr;
    QProgressBar* PB = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QDialog* FindDialog1 = nullptr;
    QLineEdit* edtFindText = nullptr;

    void adicionarLinha(const QString& linha);
    QStringList linhas() const;
    QStringList linhasPlanilha() const;

    // Searches the text from the end of the selection, whole words only and
    // without regard to case; a miss says so and starts the count again.
    void LocalizarTexto();
    void BitBtn4Click();
    void BitBtn2Click();
    // Writes the log to a file, one line each; a blank name writes nothing.
    void salvarLog(const QString& arquivo);
    void ImprimirLog();
    QString textoF3() const { return textoF3_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool procurar(const QString& texto);

    QString textoF3_;
    int acertos_ = 0;
};

}  // namespace kv::accounting
