#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

namespace kv::ui {

// The adding-machine rules of the tape calculator: each number is followed by
// the key of its operation, every entry goes on the tape, "=" closes the sum.
// Amounts are shown with "." thousands and "," decimals, two decimals.
class CalculadoraFita {
public:
    struct LinhaFita {
        QString texto;
        bool vermelho = false;  // a negative result: red and bold
    };

    static constexpr int tamanhoMaximo = 26;
    static QString zero() { return QStringLiteral("0,00"); }
    static QString formatar(double valor);
    // The value of an entry text; 0 for a text that is not a number.
    static double valor(const QString& texto);

    const QString& entrada() const { return entrada_; }
    const QList<LinhaFita>& fita() const { return fita_; }
    double total() const { return t_; }

    // '0'..'9' or ','.
    void digito(QChar tecla);
    void apagarUltimo();
    void limparEntrada();
    void limparTudo();
    // '+', '-', '*', '/'.
    void operador(QChar tecla);
    void porcento();
    // Throws std::domain_error on a division by zero, the state unchanged.
    void igual();

private:
    void aplicar(int op);
    void operadorPressionado();
    void adicionar(const QString& texto, bool vermelho = false);
    QString entradaFormatada() const;
    static QChar sinal(int op);

    QString entrada_ = zero();
    double t_ = 0;
    double v_ = 0;
    int o_ = 0;
    int p_ = 0;
    bool novaEntrada_ = false;
    bool resultado_ = false;
    QChar s_;
    QList<LinhaFita> fita_;
};

}  // namespace kv::ui
