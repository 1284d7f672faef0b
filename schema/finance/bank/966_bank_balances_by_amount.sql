-- The daily balances of BANCOSLD kept by each movement's own amount: a
-- posting adds its amount to the rows after its day (and writes its day's row
-- when the day has none, from the row before it), a removal takes it off
-- again and drops a day no movement is left on; an update is the removal of
-- the old movement and the posting of the new. The rows are the ones
-- KV_BANCOSLD_RECALCULAR writes over the whole account (see
-- 680_bank_balances_kept.sql): SB_VLRREAL the movements cleared before the
-- day, SB_VLRVINCULADO the pending ones entered before it, or 0 after the
-- account's last pending date. Summing the day again from every movement
-- after it made a run of postings on one day cost the square of the run.
--
-- Each routine takes the movement's key to leave it out of what it reads
-- of BANCOMOV: the account's other movements are what the stored rows
-- already count.

-- The account's last pending date, the day's row before a date and the
-- pending movements of a range are read newest first along these.
CREATE DESCENDING INDEX IX_BANCOMOV_PENDENTES ON BANCOMOV (CT_REGISTRO, MB_DATAEFETIVA, MB_DATALACTO);
CREATE DESCENDING INDEX IX_BANCOSLD_CONTA_DESC ON BANCOSLD (CT_REGISTRO, SB_DATA);

SET TERM ^ ;

-- The movement MOVIMENTO of CONTA, entered at LANCAMENTO and cleared at
-- EFETIVA (null while pending), of signed amount VALOR ('D' positive, 'C'
-- negative, any other kind 0), posted into the account's rows. A pending
-- movement with no entry date counts nowhere.
CREATE PROCEDURE KV_BANCOSLD_INCLUIR (CONTA INTEGER, MOVIMENTO INTEGER, LANCAMENTO DATE, EFETIVA DATE,
                                      VALOR NUMERIC(18,4))
AS
DECLARE VARIABLE TRAVA INTEGER;
DECLARE VARIABLE DIA DATE;
DECLARE VARIABLE ULTIMO DATE;
DECLARE VARIABLE TOTAL NUMERIC(18,4);
DECLARE VARIABLE ANTERIOR DATE;
DECLARE VARIABLE DESDE DATE;
DECLARE VARIABLE COMPENSADO NUMERIC(18,4);
DECLARE VARIABLE PENDENTE NUMERIC(18,4);
BEGIN
    DIA = COALESCE(EFETIVA, LANCAMENTO);
    IF (CONTA IS NULL OR DIA IS NULL) THEN
        EXIT;
    VALOR = COALESCE(VALOR, 0);
    -- Postings to one account and a rebuild of it run one after the other.
    FOR SELECT C.CT_REGISTRO FROM CONTAS C WHERE C.CT_REGISTRO = :CONTA WITH LOCK INTO :TRAVA DO
        TRAVA = TRAVA;

    -- The other movements' last pending date, and their pending sum (the
    -- pending balance of every day after that date) when this one is
    -- entered later.
    SELECT MAX(M.MB_DATALACTO) FROM BANCOMOV M
     WHERE M.CT_REGISTRO = :CONTA AND M.MB_DATAEFETIVA IS NULL AND M.MB_REGISTRO <> :MOVIMENTO
      INTO :ULTIMO;
    TOTAL = 0;
    IF (EFETIVA IS NULL AND ULTIMO IS NOT NULL AND LANCAMENTO > ULTIMO) THEN
    BEGIN
        SELECT S.SB_VLRVINCULADO FROM BANCOSLD S WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA = :ULTIMO
          INTO :TOTAL;
        TOTAL = COALESCE(TOTAL, 0) +
                (SELECT COALESCE(SUM(CASE M.MB_TIPO WHEN 'D' THEN M.MB_VALOR WHEN 'C' THEN -M.MB_VALOR ELSE 0 END),
                                 0)
                   FROM BANCOMOV M
                  WHERE M.CT_REGISTRO = :CONTA AND M.MB_DATAEFETIVA IS NULL AND M.MB_DATALACTO = :ULTIMO
                    AND M.MB_REGISTRO <> :MOVIMENTO);
    END

    -- The day's row, when it has none: from the row before it and the
    -- movements of that row's day.
    IF (NOT EXISTS (SELECT 1 FROM BANCOSLD S WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA = :DIA)) THEN
    BEGIN
        ANTERIOR = NULL;
        COMPENSADO = 0;
        PENDENTE = 0;
        SELECT FIRST 1 S.SB_DATA, S.SB_VLRREAL, S.SB_VLRVINCULADO FROM BANCOSLD S
         WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA < :DIA
         ORDER BY S.SB_DATA DESC
          INTO :ANTERIOR, :COMPENSADO, :PENDENTE;
        DESDE = COALESCE(ANTERIOR, DATE '0001-01-01');
        COMPENSADO = COALESCE(COMPENSADO, 0) +
                     (SELECT COALESCE(SUM(CASE M.MB_TIPO WHEN 'D' THEN M.MB_VALOR WHEN 'C' THEN -M.MB_VALOR
                                          ELSE 0 END), 0)
                        FROM BANCOMOV M
                       WHERE M.CT_REGISTRO = :CONTA AND M.MB_DATAEFETIVA >= :DESDE AND M.MB_DATAEFETIVA < :DIA
                         AND M.MB_REGISTRO <> :MOVIMENTO);
        IF (EFETIVA IS NOT NULL AND (ULTIMO IS NULL OR DIA > ULTIMO)) THEN
            PENDENTE = 0;  -- after the last pending date
        ELSE IF (ANTERIOR IS NOT NULL AND ULTIMO IS NOT NULL AND ANTERIOR > ULTIMO) THEN
            PENDENTE = TOTAL;  -- the row before stores 0, every pending movement is before the day
        ELSE
            PENDENTE = COALESCE(PENDENTE, 0) +
                       (SELECT COALESCE(SUM(CASE M.MB_TIPO WHEN 'D' THEN M.MB_VALOR WHEN 'C' THEN -M.MB_VALOR
                                            ELSE 0 END), 0)
                          FROM BANCOMOV M
                         WHERE M.CT_REGISTRO = :CONTA AND M.MB_DATAEFETIVA IS NULL
                           AND M.MB_DATALACTO >= :DESDE AND M.MB_DATALACTO < :DIA
                           AND M.MB_REGISTRO <> :MOVIMENTO);
        INSERT INTO BANCOSLD (SB_REGISTRO, CT_REGISTRO, SB_DATA, SB_VLRREAL, SB_VLRVINCULADO)
        VALUES (GEN_ID(GEN_BANCOSLD, 1), :CONTA, :DIA, :COMPENSADO, :PENDENTE);
    END

    IF (EFETIVA IS NOT NULL) THEN
    BEGIN
        IF (VALOR <> 0) THEN
            UPDATE BANCOSLD S SET S.SB_VLRREAL = S.SB_VLRREAL + :VALOR
             WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA > :DIA;
    END
    ELSE
    BEGIN
        -- The days after it up to the last pending date hold it pending.
        IF (VALOR <> 0 AND ULTIMO IS NOT NULL AND ULTIMO > DIA) THEN
            UPDATE BANCOSLD S SET S.SB_VLRVINCULADO = S.SB_VLRVINCULADO + :VALOR
             WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA > :DIA AND S.SB_DATA <= :ULTIMO;
        -- A new last pending date: the days after the old one up to it
        -- hold every other pending movement, where they stored 0.
        IF (ULTIMO IS NOT NULL AND DIA > ULTIMO) THEN
            UPDATE BANCOSLD S SET S.SB_VLRVINCULADO = :TOTAL
             WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA > :ULTIMO AND S.SB_DATA <= :DIA;
    END
END^

-- The same movement taken off the account's rows: every other movement of
-- the account is as the rows count it.
CREATE PROCEDURE KV_BANCOSLD_RETIRAR (CONTA INTEGER, MOVIMENTO INTEGER, LANCAMENTO DATE, EFETIVA DATE,
                                      VALOR NUMERIC(18,4))
AS
DECLARE VARIABLE TRAVA INTEGER;
DECLARE VARIABLE DIA DATE;
DECLARE VARIABLE ULTIMO DATE;
BEGIN
    DIA = COALESCE(EFETIVA, LANCAMENTO);
    IF (CONTA IS NULL OR DIA IS NULL) THEN
        EXIT;
    VALOR = COALESCE(VALOR, 0);
    FOR SELECT C.CT_REGISTRO FROM CONTAS C WHERE C.CT_REGISTRO = :CONTA WITH LOCK INTO :TRAVA DO
        TRAVA = TRAVA;

    IF (EFETIVA IS NOT NULL) THEN
    BEGIN
        IF (VALOR <> 0) THEN
            UPDATE BANCOSLD S SET S.SB_VLRREAL = S.SB_VLRREAL - :VALOR
             WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA > :DIA;
    END
    ELSE
    BEGIN
        SELECT MAX(M.MB_DATALACTO) FROM BANCOMOV M
         WHERE M.CT_REGISTRO = :CONTA AND M.MB_DATAEFETIVA IS NULL AND M.MB_REGISTRO <> :MOVIMENTO
          INTO :ULTIMO;
        IF (VALOR <> 0 AND ULTIMO IS NOT NULL AND ULTIMO > DIA) THEN
            UPDATE BANCOSLD S SET S.SB_VLRVINCULADO = S.SB_VLRVINCULADO - :VALOR
             WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA > :DIA AND S.SB_DATA <= :ULTIMO;
        -- It was the last pending date: the days after the one before it,
        -- its own included, held the other pending movements and now come
        -- after the last, storing 0 (with no other pending movement they
        -- stored 0 already).
        IF (ULTIMO IS NOT NULL AND DIA > ULTIMO) THEN
            UPDATE BANCOSLD S SET S.SB_VLRVINCULADO = 0
             WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA > :ULTIMO AND S.SB_DATA <= :DIA;
    END

    -- A day no other movement is entered pending or cleared on has no row.
    IF (NOT EXISTS (SELECT 1 FROM BANCOMOV M
                     WHERE M.CT_REGISTRO = :CONTA AND M.MB_DATAEFETIVA = :DIA AND M.MB_REGISTRO <> :MOVIMENTO)
        AND NOT EXISTS (SELECT 1 FROM BANCOMOV M
                         WHERE M.CT_REGISTRO = :CONTA AND M.MB_DATAEFETIVA IS NULL AND M.MB_DATALACTO = :DIA
                           AND M.MB_REGISTRO <> :MOVIMENTO)) THEN
        DELETE FROM BANCOSLD S WHERE S.CT_REGISTRO = :CONTA AND S.SB_DATA = :DIA;
END^

CREATE OR ALTER TRIGGER TAI_BANCOMOV_SALDOS FOR BANCOMOV
ACTIVE AFTER INSERT POSITION 10
AS
BEGIN
    EXECUTE PROCEDURE KV_BANCOSLD_INCLUIR (NEW.CT_REGISTRO, NEW.MB_REGISTRO, NEW.MB_DATALACTO, NEW.MB_DATAEFETIVA,
        CASE NEW.MB_TIPO WHEN 'D' THEN NEW.MB_VALOR WHEN 'C' THEN -NEW.MB_VALOR ELSE 0 END);
END^

CREATE OR ALTER TRIGGER TAU_BANCOMOV_SALDOS FOR BANCOMOV
ACTIVE AFTER UPDATE POSITION 10
AS
BEGIN
    IF (NEW.MB_REGISTRO IS DISTINCT FROM OLD.MB_REGISTRO) THEN
    BEGIN
        -- A movement given another key: the routines that leave it out by
        -- its key cannot, so both accounts are summed again from the day.
        EXECUTE PROCEDURE KV_BANCOSLD_MOVIMENTO (OLD.CT_REGISTRO, OLD.MB_DATALACTO, OLD.MB_DATAEFETIVA);
        EXECUTE PROCEDURE KV_BANCOSLD_MOVIMENTO (NEW.CT_REGISTRO, NEW.MB_DATALACTO, NEW.MB_DATAEFETIVA);
    END
    ELSE IF (NEW.CT_REGISTRO IS DISTINCT FROM OLD.CT_REGISTRO OR NEW.MB_TIPO IS DISTINCT FROM OLD.MB_TIPO
             OR NEW.MB_VALOR IS DISTINCT FROM OLD.MB_VALOR OR NEW.MB_DATALACTO IS DISTINCT FROM OLD.MB_DATALACTO
             OR NEW.MB_DATAEFETIVA IS DISTINCT FROM OLD.MB_DATAEFETIVA) THEN
    BEGIN
        EXECUTE PROCEDURE KV_BANCOSLD_RETIRAR (OLD.CT_REGISTRO, OLD.MB_REGISTRO, OLD.MB_DATALACTO,
            OLD.MB_DATAEFETIVA, CASE OLD.MB_TIPO WHEN 'D' THEN OLD.MB_VALOR WHEN 'C' THEN -OLD.MB_VALOR ELSE 0 END);
        EXECUTE PROCEDURE KV_BANCOSLD_INCLUIR (NEW.CT_REGISTRO, NEW.MB_REGISTRO, NEW.MB_DATALACTO,
            NEW.MB_DATAEFETIVA, CASE NEW.MB_TIPO WHEN 'D' THEN NEW.MB_VALOR WHEN 'C' THEN -NEW.MB_VALOR ELSE 0 END);
    END
END^

CREATE OR ALTER TRIGGER TAD_BANCOMOV_SALDOS FOR BANCOMOV
ACTIVE AFTER DELETE POSITION 10
AS
BEGIN
    EXECUTE PROCEDURE KV_BANCOSLD_RETIRAR (OLD.CT_REGISTRO, OLD.MB_REGISTRO, OLD.MB_DATALACTO, OLD.MB_DATAEFETIVA,
        CASE OLD.MB_TIPO WHEN 'D' THEN OLD.MB_VALOR WHEN 'C' THEN -OLD.MB_VALOR ELSE 0 END);
END^

SET TERM ; ^
