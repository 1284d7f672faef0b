#include "sales/RentalData.h"

namespace kv::sales {

std::optional<int> calcularDiarias(const QDate& inicio, const QDate& termino)
{
    if (!inicio.isValid() || !termino.isValid())
        return std::nullopt;
    return int(inicio.daysTo(termino) + 1);
}

std::optional<int> quantidadeDiarias(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 1;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

std::optional<QDateTime> dataHoraLocacao(const QString& data, const QString& hora, bool* invalida)
{
    if (invalida)
        *invalida = false;
    const QString d = data.trimmed();
    const QString h = hora.trimmed();
    const bool dataVazia = QString(d).remove(QLatin1Char('/')).trimmed().isEmpty();
    const bool horaVazia = h.isEmpty() || QString(h).remove(QLatin1Char(':')).trimmed().isEmpty();
    if (dataVazia || horaVazia)
        return std::nullopt;
    const QDateTime dt =
        QDateTime::fromString(data.trimmed() + QLatin1Char(' ') + hora.trimmed() + QStringLiteral(":00"),
                              QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!dt.isValid()) {
        if (invalida)
            *invalida = true;
        return std::nullopt;
    }
    return dt;
}

QStringList linhasObservacao(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString& l : linhas)
        l = l.left(70);
    return linhas;
}

bool teclaAceita(const QStringList& linhas, int linha, int coluna, MemoKey tecla)
{
    if (linha != 3)
        return true;
    if (tecla == MemoKey::Enter || tecla == MemoKey::PageDown || tecla == MemoKey::Down)
        return false;
    if (tecla != MemoKey::Right)
        return true;
    if (coluna > 69)
        return false;
    const QString quarta = linhas.value(3);
    return !quarta.mid(coluna + 1, 70 - (coluna + 1)).trimmed().isEmpty();
}

bool caractereAceito(const QStringList& linhas, int linha)
{
    return linha != 3 || linhas.value(3).trimmed().size() <= 69;
}

}  // namespace kv::sales
