#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace kv::paradox {
class ParadoxTable;
}

namespace kv::ui {

// One column of a search over an accounting file: a field of the file, or a
// value computed from the row (searched by filtering the rows read).
struct ColunaPesquisaContabil {
    QString nome;
    QString titulo;
    std::function<QString(const paradox::ParadoxTable&)> calculo;  // empty for a field
};

// The search over one of the accounting module's local files: reads the
// file's rows in key order, shows the columns with their captions, narrows
// the rows to those whose chosen column begins with the typed text (without
// regard to case) and gives the chosen row's value of the returned field.
class PesquisaArquivoContabil : public QDialog {
    Q_OBJECT
public:
    // Throws ParadoxError when the file cannot be read.
    PesquisaArquivoContabil(const QString& arquivo, const QString& sufixo, const QList<ColunaPesquisaContabil>& colunas,
                            const QString& campoChave, QWidget* parent = nullptr);

    // The chosen row's campoRetorno, blank when the user cancels.
    static QString Executar(const QString& arquivo, const QString& sufixo,
                            const QList<ColunaPesquisaContabil>& colunas, const QString& campoChave,
                            const QString& campoRetorno);

    // The columns shown (names) and their captions.
    QStringList colunas() const;
    QStringList titulos() const;
    // The rows shown now, by column name.
    int linhasVisiveis() const;
    QString valor(int linhaVisivel, const QString& coluna) const;
    void pesquisarPor(const QString& coluna);
    bool Escolheu = false;
    QString valorEscolhido(const QString& campo) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void filtrar();
    void escolher();

    QList<ColunaPesquisaContabil> colunas_;
    QList<QHash<QString, QString>> linhas_;  // every field and computed value, lower-case names
    QList<int> visiveis_;
    int escolhida_ = -1;
    QLineEdit* edit_ = nullptr;
    QComboBox* campos_ = nullptr;
    QTableWidget* grade_ = nullptr;
};

}  // namespace kv::ui
