#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace kv {

namespace db {
class DataSet;
}

// Small routines of the text-file imports and the forms: fixed-width
// numbers, marking an imported file, splitting and joining texts, padding,
// month and stock-movement names. None touches the database.

// The digits of a fixed-width field with a point before the last `casas`:
// "0001234", 2 gives "00012.34"; "0" for a blank text or a value of 0.
// A text that is not a 32-bit integer throws ConversionError.
QString InserirPontoDecimal(const QString& texto, int casas);
// Renames the file to "Importado - <name>" in its folder; a missing file or a
// failed rename does nothing.
void MarcarArquivoImportado(const QString& arquivo);
// The import error box: tipo 1 a required field is empty, 2 a value is not
// in a registry; any other tipo shows nothing.
void MensagemErroImportacao(int tipo, const QString& campo, int linha, const QString& tipoRegistro,
                            const QString& posicao, const QString& cadastro);
// Splits texto at the separators into lista, skipping leading blanks (the
// characters of espacos, CR and LF) of each piece; a quote character that is
// also a separator quotes a run that keeps separators and line breaks.
// Returns how many pieces were added.
int ExtrairTextos(const QSet<QChar>& separadores, const QSet<QChar>& espacos, const QString& texto,
                  QStringList& lista);
// The lines of a memo filled from texto split at the separators (quotes
// always quote), blank pieces dropped.
QStringList PreencherMemo(const QString& texto, const QSet<QChar>& separadores);
// The memo's lines joined with separador (none before the first non-blank
// line), trimmed.
QString JuntarLinhas(const QStringList& linhas, const QString& separador);
// texto filled to tamanho with preenchimento on side "E" (left) or "D"
// (right), or cut to tamanho when it is not shorter; empty for another side.
QString CompletarTexto(const QString& texto, const QString& preenchimento, const QString& lado, int tamanho);
bool ComecaComNumero(const QString& texto);
bool ContemTexto(const QString& procurar, const QString& texto);
// The integer of texto without leading zeros, cut to 10 characters; throws
// ConversionError when it is not a 32-bit integer.
QString NumeroSemZeros(const QString& texto);
// texto when it is a 32-bit integer, else the empty text.
QString NumeroOuVazio(const QString& texto);
// "Janeiro" to "Dezembro"; empty outside 1 to 12.
QString MesPorExtenso(int mes);
// The name of a stock-movement kind letter; empty for any other text.
QString DescricaoTipoMovimento(const QString& tipo);
// Closes the data set when it is open.
void FecharDataSet(db::DataSet& dataSet);

}  // namespace kv
