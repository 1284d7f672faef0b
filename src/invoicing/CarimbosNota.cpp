#include "invoicing/CarimbosNota.h"

#include "db/DataSet.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/LinhasNota.h"
#include "invoicing/TdmNotaSaida.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv::invoicing {

namespace {

// A stamp line column and an additional-data line column hold this much.
constexpr int kColunaCarimbo = 40;
constexpr int kColunaAdicionais = 80;
// Memos 1 to 4 hold five lines of 40 characters.
constexpr int kTotalMemo = 200;
constexpr int kUltimaLinha = 4;
constexpr int kUltimaColuna = 39;

QString colunaTexto(int slot, int linha)
{
    return slot < 5 ? QStringLiteral("NF_CARIMBO%1LINHA%2").arg(slot).arg(linha)
                    : QStringLiteral("NF_DADOSADICIONAIS%1").arg(linha);
}

bool emBranco(const QString& s)
{
    return s.trimmed().isEmpty();
}

QString textoColuna(const db::DataSet& h, const QString& coluna)
{
    return h.field(coluna).isNull() ? QString() : h.field(coluna).asString();
}

void escreverLinha(db::DataSet& h, const QString& coluna, const QString& linha, int largura)
{
    const QString cortada = linha.left(largura);
    h.setValue(coluna, emBranco(cortada) ? QVariant() : QVariant(cortada));
}

std::array<QString, 5> linhasColunas(const db::DataSet& h, int slot)
{
    std::array<QString, 5> l;
    if (h.isOpen() && !h.isEmpty())
        for (int i = 0; i < 5; ++i)
            l[i] = textoColuna(h, colunaTexto(slot, i + 1));
    return l;
}

QString juntar(const std::array<QString, 5>& l)
{
    QStringList s;
    for (const QString& x : l)
        s << x;
    return s.join(QLatin1Char('\n'));
}

}  // namespace

std::array<QString, 5> LinhasDoMemo(const QString& texto)
{
    std::array<QString, 5> l;
    const QStringList partes = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < 5 && i < partes.size(); ++i)
        l[i] = partes.at(i);
    return l;
}

bool CarregarCarimbo(TdmNotaSaida& dm, int slot, int codigo, QString& memo,
                     const std::array<QString, 2>& memos)
{
    if (slot < 1 || slot > 5)
        return false;
    NotaSaidaFormState& f = dm.formulario;
    std::array<QString, 5>& linhas = f.LinhasCarimbo[slot - 1];
    linhas.fill(QString());
    const QVariantMap c =
        codigo > 0
            ? primeiraLinha(QStringLiteral("select CR_REGISTRO, CR_LINHA1, CR_LINHA2, CR_LINHA3, CR_LINHA4, "
                                           "CR_LINHA5 from CARIMBOSNF where CR_REGISTRO = :c"),
                            {{QStringLiteral("c"), codigo}})
            : QVariantMap();
    const bool achado = !c.isEmpty();
    db::DataSet& h = dm.QuNfSaida;
    if (achado) {
        for (int i = 0; i < 5; ++i) {
            const QVariant v = c.value(QStringLiteral("CR_LINHA%1").arg(i + 1));
            linhas[i] = v.isNull() ? QString() : v.toString();
        }
        if (h.isEditing()) {
            h.setValue(QStringLiteral("CR_CARIMBO0%1").arg(slot), codigo);
            // An edited invoice keeps the text it already has for the slot.
            const std::array<QString, 5> atuais = linhasColunas(h, slot);
            const bool vazias = std::all_of(atuais.begin(), atuais.end(), emBranco);
            if (h.state() == db::DataSet::State::Insert || vazias)
                for (int i = 0; i < 5; ++i)
                    escreverLinha(h, colunaTexto(slot, i + 1), linhas[i],
                                  slot < 5 ? kColunaCarimbo : kColunaAdicionais);
        }
        if (emBranco(memo))
            memo = juntar(slot < 5 ? linhas : linhasColunas(h, 5));
    }
    const bool conta = slot == 3 || slot == 4 || (slot <= 2 && f.LayoutNota != QLatin1String("17"));
    if (conta)
        ContarLinhasCarimbos(dm, slot == 1 ? memo : memos[0], slot == 2 ? memo : memos[1]);
    return achado;
}

void ContarLinhasCarimbos(TdmNotaSaida& dm, const QString& memo1, const QString& memo2)
{
    NotaSaidaFormState& f = dm.formulario;
    f.LinhasCarimbos = 0;
    if (f.ModoCarimbos == 1) {
        const std::array<QString, 5>& l = f.LinhasCarimbo[0];
        if (!emBranco(l[0]) || !emBranco(l[1]))
            ++f.LinhasCarimbos;
        if (!emBranco(l[2]) || !emBranco(l[3]))
            ++f.LinhasCarimbos;
        if (!emBranco(l[4]))
            ++f.LinhasCarimbos;
    } else if (f.ModoCarimbos == 2 || f.ModoCarimbos == 3) {
        const std::array<QString, 5> a = LinhasDoMemo(memo1);
        const std::array<QString, 5> b = LinhasDoMemo(memo2);
        for (int i = 0; i < 5; ++i)
            if (!emBranco(a[i]) || !emBranco(b[i]))
                ++f.LinhasCarimbos;
    }
    if (f.LayoutNota != QLatin1String("20") && f.LinhasCarimbos > 0)
        f.LinhaSeparadora = 1;
    CalcularLinhasLivres(dm);
}

void TransferirCarimbos(TdmNotaSaida& dm, const std::array<QString, 4>& memos)
{
    NotaSaidaFormState& f = dm.formulario;
    db::DataSet& h = dm.QuNfSaida;
    if (!h.isEditing())
        return;
    for (int n = 1; n <= 4; ++n) {
        const std::array<QString, 5> l = LinhasDoMemo(memos[n - 1]);
        for (int i = 0; i < 5; ++i)
            escreverLinha(h, colunaTexto(n, i + 1), l[i], kColunaCarimbo);
    }
    f.LinhasCarimbos = 0;
    bool blocoA = false;
    bool blocoB = false;
    for (int i = 1; i <= 5; ++i)
        if (!emBranco(textoColuna(h, colunaTexto(1, i))) || !emBranco(textoColuna(h, colunaTexto(2, i))) ||
            !emBranco(textoColuna(h, colunaTexto(3, i)))) {
            ++f.LinhasCarimbos;
            blocoA = true;
        }
    for (int i = 1; i <= 5; ++i)
        if (!emBranco(textoColuna(h, colunaTexto(4, i))) || !emBranco(textoColuna(h, colunaTexto(5, i)))) {
            ++f.LinhasCarimbos;
            blocoB = true;
        }
    if (blocoA && blocoB)
        ++f.LinhasCarimbos;
    if (f.LinhasCarimbos > 0)
        f.LinhaSeparadora = 1;
    CalcularLinhasLivres(dm);
}

void GravarCarimbo5(TdmNotaSaida& dm, const QString& memo)
{
    db::DataSet& h = dm.QuNfSaida;
    if (!h.isEditing())
        return;
    const std::array<QString, 5> l = LinhasDoMemo(memo);
    for (int i = 0; i < 5; ++i)
        escreverLinha(h, colunaTexto(5, i + 1), l[i], kColunaAdicionais);
}

bool TeclaCarimboAceita(const QString& texto, int linha, int coluna, int tecla)
{
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (linha < kUltimaLinha) {
        // Enter never opens a sixth line.
        return !(enter && texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).size() >= 5);
    }
    if (enter || tecla == Qt::Key_PageDown || tecla == Qt::Key_Down)
        return false;
    if (tecla == Qt::Key_Right) {
        if (coluna > kUltimaColuna)
            return false;
        const QString ultima = LinhasDoMemo(texto)[kUltimaLinha];
        if (emBranco(ultima.mid(coluna + 1, kUltimaColuna - coluna)))
            return false;
    }
    return true;
}

CaractereCarimbo CaractereCarimboAceito(const QString& texto, int linha, QChar caractere)
{
    CaractereCarimbo r;
    const bool enter = caractere == QLatin1Char('\r') || caractere == QLatin1Char('\n');
    if (linha >= kUltimaLinha) {
        if (enter) {
            r.aceito = false;
            r.proximoCampo = true;
            return r;
        }
        if (LinhasDoMemo(texto)[kUltimaLinha].trimmed().size() > kUltimaColuna)
            r.aceito = false;
    }
    if (!enter && texto.size() >= kTotalMemo)
        r.aceito = false;
    return r;
}

}  // namespace kv::invoicing
