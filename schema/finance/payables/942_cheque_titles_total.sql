-- How many payable titles one cheque of an account pays, and their total:
-- the portfolio's "Totalizar Cheque" box shows it when the cheque pays more
-- than one title.
SET TERM ^ ;

CREATE OR ALTER PROCEDURE SP_FORTITULOS_CHEQUE (CONTA VARCHAR(20), CHEQUE VARCHAR(12))
RETURNS (COUNTER INTEGER, VALOR NUMERIC(18,4), CHEQUE_OUT VARCHAR(12))
AS
BEGIN
    SELECT COUNT(*), COALESCE(SUM(T.TI_VLRTITULO), 0)
      FROM FORTITULOS T
     WHERE T.CT_REGISTRO = CAST(:CONTA AS INTEGER) AND T.TI_CHEQUE = :CHEQUE
      INTO :COUNTER, :VALOR;
    CHEQUE_OUT = CHEQUE;
    SUSPEND;
END^

SET TERM ; ^
