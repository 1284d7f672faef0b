-- Opening a settled payable title again, and the spread of a partial
-- payment over a payable title's expense lines.

SET TERM ^ ;

-- Opens a settled payable title of the company again: what SP_FORTITULOS_BAIXA
-- wrote goes (settled flag, dates, amounts paid, interest, fine, discount,
-- the settling user) together with the bank movement it booked. The title's
-- value, account, type and cheque number stay: a title reduced by a partial
-- payment keeps its reduced value, as the remainder titles carry the rest.
-- The row is locked first; a title that is not settled is refused, so two
-- workstations cancelling one settlement cannot both undo it.
CREATE PROCEDURE SP_FORTITULOS_TIRABAIXA (
    TI_REGISTRO INTEGER,
    EMPRESA VARCHAR(4))
AS
DECLARE VARIABLE MOVIMENTO INTEGER;
DECLARE VARIABLE BAIXADO VARCHAR(1);
DECLARE VARIABLE ACHOU INTEGER;
BEGIN
    ACHOU = 0;
    FOR SELECT T.MB_REGISTRO, T.TI_BAIXADO FROM FORTITULOS T
         WHERE T.TI_REGISTRO = :TI_REGISTRO AND T.CECODEMP = :EMPRESA
          WITH LOCK
          INTO :MOVIMENTO, :BAIXADO
    DO
        ACHOU = 1;
    IF (ACHOU = 0) THEN
        EXCEPTION E_KV_TITULO 'Título ' || COALESCE(TI_REGISTRO, 0) || ' não encontrado.';
    IF (COALESCE(BAIXADO, 'N') <> 'S') THEN
        EXCEPTION E_KV_TITULO 'Título ' || TI_REGISTRO || ' não está baixado.';
    UPDATE FORTITULOS T SET
        T.TI_BAIXADO = 'N',
        T.TI_DTABAIXA = NULL,
        T.TI_DTACOMPENSACAO = NULL,
        T.TI_VLRBAIXADO = 0,
        T.TI_VLRJUROS = 0,
        T.TI_VLRMULTA = 0,
        T.TI_VLRDESCONTO = 0,
        T.US_REGISTRO_BAIXA = NULL,
        T.MB_REGISTRO = NULL
    WHERE T.TI_REGISTRO = :TI_REGISTRO;
    IF (MOVIMENTO IS NOT NULL) THEN
        DELETE FROM BANCOMOV M WHERE M.MB_REGISTRO = :MOVIMENTO;
END^

-- After a partial payment reduced a payable title by VALRESTTIT, each of its
-- expense lines keeps PERVALDEC percent of its value, rounded to cents, and
-- the last line takes what is left, so that the lines add up to their old
-- sum less the reduction. A line's value before the first reduction is kept
-- in IT_VLRORIGINAL.
CREATE PROCEDURE DESCPARCFORTIT (
    PERVALDEC NUMERIC(18,8),
    CODTITULO INTEGER,
    VALRESTTIT NUMERIC(18,4))
AS
DECLARE VARIABLE ITEM INTEGER;
DECLARE VARIABLE VALOR NUMERIC(18,4);
DECLARE VARIABLE NOVO NUMERIC(18,4);
DECLARE VARIABLE ALVO NUMERIC(18,4);
DECLARE VARIABLE ACUMULADO NUMERIC(18,4);
DECLARE VARIABLE ULTIMO INTEGER;
BEGIN
    SELECT COALESCE(SUM(I.IT_VLRTOTAL), 0) - COALESCE(:VALRESTTIT, 0), MAX(I.IT_REGISTRO)
      FROM FORTITITENS I WHERE I.TI_REGISTRO = :CODTITULO
      INTO :ALVO, :ULTIMO;
    ACUMULADO = 0;
    FOR SELECT I.IT_REGISTRO, COALESCE(I.IT_VLRTOTAL, 0) FROM FORTITITENS I
         WHERE I.TI_REGISTRO = :CODTITULO ORDER BY I.IT_REGISTRO
          INTO :ITEM, :VALOR
    DO
    BEGIN
        IF (ITEM = ULTIMO) THEN
            NOVO = ALVO - ACUMULADO;
        ELSE
            NOVO = CAST(ROUND(VALOR * PERVALDEC / 100, 2) AS NUMERIC(18,4));
        ACUMULADO = ACUMULADO + NOVO;
        UPDATE FORTITITENS I SET
            I.IT_VLRORIGINAL = CASE WHEN COALESCE(I.IT_VLRORIGINAL, 0) = 0 THEN I.IT_VLRTOTAL ELSE I.IT_VLRORIGINAL END,
            I.IT_VLRTOTAL = :NOVO
        WHERE I.TI_REGISTRO = :CODTITULO AND I.IT_REGISTRO = :ITEM;
    END
END^

SET TERM ; ^
