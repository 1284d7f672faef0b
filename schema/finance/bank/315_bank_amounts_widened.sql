-- Bank movements and balances keep four places and take the width of every
-- other amount; a NUMERIC column widens in place.

ALTER TABLE BANCOMOV
    ALTER COLUMN MB_VALOR TYPE NUMERIC(18,4);

ALTER TABLE BANCOSLD
    ALTER COLUMN SB_VLRREAL TYPE NUMERIC(18,4),
    ALTER COLUMN SB_VLRVINCULADO TYPE NUMERIC(18,4);
